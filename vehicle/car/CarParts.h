#pragma once

// The names of a car model's parts: the node names of assets/models/<Car>.glb (built by
// tools/models/) and the scene objects of the car templates (assets/templates/<Car>.json,
// written by tools/models/ from the same files). Code finds a part with
// SceneObject::FindDescendant(name); every car of the sheet has every part. Markers are empty
// objects oriented as the car (+Z forward, +Y up); in the templates they are the template's own
// objects at the model's marker positions, so components (flame effects, sounds) sit on them.
//
//   Body        painted shell (the car's body material, "<Car>_Body"), with trim by vertex colour
//   Spoiler     rear wing, its own paintable material ("<Car>_Spoiler")
//   Window      glass cabin (shared "Car_Window" material, takes the scene's _ReflectionMap)
//   Light       head lamps, white-blue, always glowing
//   BrakeLight  tail lamps, red; CarLights brightens them while the car brakes
//   WheelFL WheelFR WheelRL WheelRR
//               wheel (rim + tyre) centred on its axle; placed under the template's wheel
//               collider objects (FrontLeftWheelCollider/Model ...), which spin and steer it
//   Info        empty marker above the roof where the racer's name tag sits
//   carHead     empty marker at the front bumper (ranking distances)
//   Flame1 Flame2
//               markers between the exhaust tips, where the small and the big nitro flame
//               blow out backwards (along -Z); shown only while the nitro burns
//   Exhaust1 Exhaust2
//               markers at the two exhaust tips (left, right), for effects per pipe
namespace vehicle::car_parts {

inline constexpr const char* kBody = "Body";
inline constexpr const char* kSpoiler = "Spoiler";
inline constexpr const char* kWindow = "Window";
inline constexpr const char* kLight = "Light";
inline constexpr const char* kBrakeLight = "BrakeLight";
inline constexpr const char* kWheels[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
inline constexpr const char* kInfo = "Info";
inline constexpr const char* kCarHead = "carHead";
inline constexpr const char* kFlame1 = "Flame1";
inline constexpr const char* kFlame2 = "Flame2";
inline constexpr const char* kExhausts[2] = {"Exhaust1", "Exhaust2"};

}  // namespace vehicle::car_parts
