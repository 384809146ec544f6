"""Armatures for the figures: bones, skin weights and the actions the game plays.

A bone's own x axis is the world's x here (every bone is made with no roll), so a
positive turn about x tips an upright bone forward (toward -y, the figure's front)
and swings a hanging limb back. Actions are tables of keys, in frames at FPS; each
becomes one glTF animation of the action's name.
"""

import math

import bpy

FPS = 30


def armature(name, bones):
    """An armature object of `bones`: (name, head, tail, parent or None), parents
    first, points in world space."""
    data = bpy.data.armatures.new(name)
    rig = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for bone, head, tail, parent in bones:
        edit = data.edit_bones.new(bone)
        edit.head, edit.tail, edit.roll = head, tail, 0
        if parent:
            edit.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    rig.animation_data_create()
    return rig


def _segment_distance(p, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / max(ab.length_squared, 1e-12)))
    return (a + ab * t - p).length


def skin(obj, rig, pulls):
    """Bends `obj` with `rig`: each vertex follows up to three bones of `pulls` (bone
    name -> strength) nearest it, more the nearer, so joints bend smoothly."""
    bpy.context.view_layer.update()
    world = obj.matrix_world.copy()
    obj.parent = rig
    obj.matrix_world = world
    bones = {b.name: (rig.matrix_world @ b.head_local, rig.matrix_world @ b.tail_local)
             for b in rig.data.bones if b.name in pulls}
    groups = {name: obj.vertex_groups.new(name=name) for name in bones}
    for v in obj.data.vertices:
        p = world @ v.co
        scored = sorted(((pulls[n] / (_segment_distance(p, a, b) ** 2 + 1e-4) ** 2, n)
                         for n, (a, b) in bones.items()), reverse=True)[:3]
        # A bone that would move a vertex by a hair costs the game as much as one that
        # moves it all the way.
        scored = [(s, n) for s, n in scored if s >= 0.1 * scored[0][0]]
        total = sum(s for s, _ in scored)
        for s, n in scored:
            groups[n].add([v.index], s / total, "REPLACE")
    # Last, so that the mesh is thickened and smoothed before it bends.
    obj.modifiers.new("Rig", "ARMATURE").object = rig


def hang(obj, rig, bone):
    """`obj` moves stiffly with `bone` (a skull, say), where it stands now."""
    bpy.context.view_layer.update()
    world = obj.matrix_world.copy()
    obj.parent = rig
    obj.parent_type = "BONE"
    obj.parent_bone = bone
    bpy.context.view_layer.update()
    obj.matrix_world = world


def action(rig, name, frames, turns, moves=None):
    """An action `frames` long: `turns` maps a bone to keys (frame, (x, y, z) degrees),
    `moves` a bone to keys (frame, (x, y, z)) along its own axes."""
    bpy.context.scene.render.fps = FPS
    act = bpy.data.actions.new(name)
    rig.animation_data.action = act
    for bone, keys in turns.items():
        pose = rig.pose.bones[bone]
        pose.rotation_mode = "XYZ"
        for frame, degrees in keys:
            pose.rotation_euler = [math.radians(d) for d in degrees]
            pose.keyframe_insert("rotation_euler", frame=frame)
    for bone, keys in (moves or {}).items():
        pose = rig.pose.bones[bone]
        for frame, offset in keys:
            pose.location = offset
            pose.keyframe_insert("location", frame=frame)
    act.frame_range = (0, frames)
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, act)
    rig.animation_data.action = None
    for pose in rig.pose.bones:
        pose.rotation_euler = (0, 0, 0)
        pose.location = (0, 0, 0)


def swing(period, low, high, phase=0.0, steps=4):
    """Keys of a looping swing between `low` and `high` (x, y, z) degrees over `period`
    frames, starting `phase` of the way through."""
    keys = []
    for k in range(steps + 1):
        t = k / steps
        w = 0.5 - 0.5 * math.cos(2 * math.pi * (t + phase))
        keys.append((round(period * t), tuple(lo + (hi - lo) * w for lo, hi in zip(low, high))))
    return keys
