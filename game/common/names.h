#pragma once
// The tags and animation clip names that several components share. Each is exactly
// what the scene files write (tags) or what the clip files are called (clips), so a
// misspelling here is a behaviour that silently never happens.

namespace velmora::game {

namespace tags {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kEnemy[] = "Enemy";
inline constexpr char kUntagged[] = "Untagged";
inline constexpr char kDoorOpen[] = "doorOpen";
inline constexpr char kDoorClosed[] = "doorClosed";
inline constexpr char kDoorLocked[] = "doorLocked";
inline constexpr char kGarderob[] = "garderob";
inline constexpr char kKey[] = "key";
}  // namespace tags

namespace clips {
inline constexpr char kWalk[] = "walk";
inline constexpr char kAttack[] = "attack";
inline constexpr char kAttackDoor[] = "attackDoor";
inline constexpr char kIdle[] = "idle";
inline constexpr char kMonsterHitDoor[] = "MonsterHitDoor";
inline constexpr char kGardeOpen[] = "gardeOpen";
inline constexpr char kGardeClosed[] = "gardeClosed";
inline constexpr char kOpenDoor[] = "OpenDoor";
inline constexpr char kDoorCloseCellar[] = "DoorCloseCellar";
inline constexpr char kHeadBobAnimation[] = "HeadBobAnimation";
inline constexpr char kDoorclosed[] = "doorclosed";
inline constexpr char kDooropen[] = "dooropen";
inline constexpr char kOpenDrawer[] = "openDrawer";
}  // namespace clips

}  // namespace velmora::game
