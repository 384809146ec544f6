"""Shapes the art scripts build models from, on Blender's own mesh tools.

Blender is z up and a model faces -y there; the glTF exporter turns that into the
file's y up and +z front, and the engine mirrors x on reading, so a model's left hand
is at +x here. Every object's origin is where the scene hangs it (a joint, a floor
point), so the scene can move the pieces with its own clips.
"""

import math
import os
import sys

import bmesh
import bpy
from mathutils import Vector, noise


# The art build passes the models folder and a scratch folder for pictures that travel
# inside the models.
MODELS, SCRATCH = sys.argv[sys.argv.index("--") + 1 :][:2]


def game(x, y, z):
    """A point written in the game's axes (x right, y up, z forward) as Blender places it."""
    return Vector((-x, -z, y))


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def linear(color):
    """A colour as the eye sees it (sRGB, as the game's scenes write colours) in the
    linear light Blender and the glTF file keep."""
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in color)


def material(name, color, emission=(0, 0, 0), roughness=0.8, picture=None, alpha=1.0, metallic=0.0):
    """A principled material of colours as the eye sees them; `picture` is an image file
    for the base colour."""
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    shader = mat.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (*linear(color), 1)
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    shader.inputs["Emission"].default_value = (*linear(emission), 1)
    if alpha < 1:
        shader.inputs["Alpha"].default_value = alpha
        mat.blend_method = "BLEND"
    if picture:
        node = mat.node_tree.nodes.new("ShaderNodeTexImage")
        node.image = bpy.data.images.load(picture)
        node.interpolation = "Linear"
        mat.node_tree.links.new(node.outputs["Color"], shader.inputs["Base Color"])
    return mat


def dark_wood():
    """The stained wood of the house's furniture, shared so that its pieces batch."""
    return material("DarkWood", (0.2, 0.12, 0.07), roughness=0.5)


def object_from(name, bm, mat=None, parent=None, origin=(0, 0, 0), smooth=True):
    """An object of the bmesh, its vertices given in the parent's space; the object
    sits at `origin` there, so its mesh is shifted by the origin."""
    for v in bm.verts:
        v.co -= Vector(origin)
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = smooth
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = origin
    if parent:
        obj.parent = parent
    if mat:
        obj.data.materials.append(mat)
    return obj


def add_material(obj, mat):
    obj.data.materials.append(mat)
    return len(obj.data.materials) - 1


def lathe(bm, rings, segments=16, squash=(1.0, 1.0), wobble=0.0, seed=0.0, cap_top=False,
          cap_bottom=False, u_seam=0.0):
    """A surface of revolution around z: `rings` are (z, radius) from the bottom up.
    `squash` scales x and y of every ring (an oval body); `wobble` pushes the surface
    in and out with noise, for cloth folds and bony lumps. Texture u goes around,
    v up the height."""
    uv = bm.loops.layers.uv.verify()
    grid = []
    z0, z1 = rings[0][0], rings[-1][0]
    for z, r in rings:
        row = []
        for s in range(segments + 1):
            a = 2 * math.pi * (s % segments) / segments + u_seam
            p = Vector((math.sin(a) * r * squash[0], -math.cos(a) * r * squash[1], z))
            if wobble:
                n = noise.noise(Vector((p.x * 6 + seed, p.y * 6, z * 3)))
                p.x += p.x * wobble * n
                p.y += p.y * wobble * n
            row.append((p, s / segments, (z - z0) / max(z1 - z0, 1e-6)))
        grid.append(row)
    verts = []
    for row in grid:
        line = []
        for s, (p, u, v) in enumerate(row):
            # The seam shares its position but not its texture coordinates.
            line.append(bm.verts.new(p) if s < segments else line[0])
        verts.append(line)
    for i in range(len(grid) - 1):
        for s in range(segments):
            face = bm.faces.new((verts[i][s], verts[i][s + 1], verts[i + 1][s + 1], verts[i + 1][s]))
            corners = [(grid[i][s]), (grid[i][s + 1]), (grid[i + 1][s + 1]), (grid[i + 1][s])]
            for loop, (_, u, v) in zip(face.loops, corners):
                loop[uv].uv = (u, v)
    if cap_bottom:
        bm.faces.new(list(reversed(verts[0][:segments])))
    if cap_top:
        bm.faces.new(verts[-1][:segments])
    bm.normal_update()
    return bm


def tube(bm, points, radii, segments=8, squash=(1.0, 1.0)):
    """A closed tube along `points` (Vectors) with a radius at each; for limbs and
    fingers. The ends are capped."""
    uv = bm.loops.layers.uv.verify()
    rings = []
    for i, p in enumerate(points):
        ahead = points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)]
        ahead.normalize()
        side = ahead.cross(Vector((0, 1, 0)))
        if side.length < 1e-3:
            side = ahead.cross(Vector((1, 0, 0)))
        side.normalize()
        # Around from `side` toward `up` and along `ahead`, the faces face outward.
        up = ahead.cross(side)
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            offset = side * math.cos(a) * radii[i] * squash[0] + up * math.sin(a) * radii[i] * squash[1]
            ring.append(bm.verts.new(p + offset))
        rings.append(ring)
    for i in range(len(rings) - 1):
        for s in range(segments):
            t = (s + 1) % segments
            face = bm.faces.new((rings[i][s], rings[i][t], rings[i + 1][t], rings[i + 1][s]))
            for loop, (u, v) in zip(face.loops, ((s, i), (s + 1, i), (s + 1, i + 1), (s, i + 1))):
                loop[uv].uv = (u / segments, v / (len(rings) - 1))
    bm.faces.new(list(reversed(rings[0])))
    bm.faces.new(rings[-1])
    return bm


def box(bm, centre, size, bevel=0.0):
    """An axis-aligned box with texture coordinates in units of its own size."""
    res = bmesh.ops.create_cube(bm, size=1.0)
    verts = res["verts"]
    for v in verts:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2])) + Vector(centre)
    box_uvs(bm, [f for f in bm.faces if all(v in verts for v in f.verts)])
    if bevel:
        edges = list({e for v in verts for e in v.link_edges})
        bmesh.ops.bevel(bm, geom=edges, offset=bevel, segments=1, affect="EDGES")
    return bm


def box_uvs(bm, faces, scale=1.0):
    """Texture coordinates projected along each face's main axis, in metres."""
    uv = bm.loops.layers.uv.verify()
    for f in faces:
        n = f.normal
        axis = max(range(3), key=lambda i: abs(n[i]))
        a, b = [(1, 2), (0, 2), (0, 1)][axis]
        for loop in f.loops:
            loop[uv].uv = (loop.vert.co[a] * scale, loop.vert.co[b] * scale)


def displace(obj, strength, size=0.2, seed=0):
    """Noise pushed along the normals, as a sculptor's lumps would be."""
    tex = bpy.data.textures.new(obj.name + "Noise", "CLOUDS")
    tex.noise_scale = size
    tex.noise_depth = 2
    mod = obj.modifiers.new("Lumps", "DISPLACE")
    mod.texture = tex
    mod.strength = strength
    mod.mid_level = 0.5
    mod.texture_coords = "GLOBAL" if not seed else "OBJECT"
    return mod


def subdivide(obj, levels=1):
    mod = obj.modifiers.new("Smooth", "SUBSURF")
    mod.levels = levels
    mod.render_levels = levels
    return mod


def export(name, animated=False):
    """Writes what the scene holds as MODELS/name.glb and empties it for the next. An
    `animated` model brings its armatures' actions, each only with the channels that
    move."""
    bpy.ops.export_scene.gltf(
        filepath=os.path.join(MODELS, name + ".glb"),
        export_format="GLB",
        export_apply=True,
        export_yup=True,
        export_texcoords=True,
        export_normals=True,
        export_materials="EXPORT",
        export_colors=False,
        export_cameras=False,
        export_lights=False,
        export_animations=animated,
        export_force_sampling=True,
        export_optimize_animation_size=True,
        export_image_format="AUTO",
    )
    empty_scene()
