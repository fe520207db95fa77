/*
 * Binds the garage's component classes to the string names the registry knows them by. Each string
 * equals its class name today, but the two are separate: after renaming a class, keep the string
 * wherever authored data still uses it.
 */
#include "game/garage/GarageComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/garage/CameraMove.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarContainerRotate.h"
#include "game/garage/CarsView.h"
#include "game/garage/DragCamera.h"
#include "game/garage/Test.h"
#include "game/garage/TestData.h"
#include "game/garage/TestRotation.h"
#include "game/garage/TestTexture.h"

namespace game {

void RegisterGarageComponents(engine::ComponentRegistry& r) {
  r.Register<CarsView>("CarsView");
  r.Register<CameraRotate>("CameraRotate");
  r.Register<DragCamera>("DragCamera");
  r.Register<CameraMove>("CameraMove");
  r.Register<CarContainerRotate>("CarContainerRotate");
  r.Register<Test>("Test");
  r.Register<TestData>("TestData");
  r.Register<TestRotation>("TestRotation");
  r.Register<TestTexture>("TestTexture");
}

}  // namespace game
