// Every behaviour of the game under its class name.
#include "scenes/BehaviourCatalog.h"

#include "ads/GDPRScript.h"
#include "ads/MyAdmobAds_Manager.h"
#include "levels/ChosenVehicleCamera.h"
#include "levels/Fail_col.h"
#include "levels/FallOffZone.h"
#include "levels/GameManager.h"
#include "levels/GateBarrier.h"
#include "levels/LevelSelector.h"
#include "levels/Level_complete.h"
#include "levels/LockBadge.h"
#include "levels/SpeedReadout.h"
#include "menus/ChoiceLook.h"
#include "menus/Garage.h"
#include "menus/GarageChoiceMarks.h"
#include "menus/GarageSwatches.h"
#include "menus/LevelModeMannager.h"
#include "menus/MainMenuMannager.h"
#include "menus/MusicMannager.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "menus/PlayerSettings.h"
#include "menus/SceneLoadButton.h"
#include "menus/SoundWhileShown.h"
#include "menus/SplashMannager.h"
#include "menus/SponserUrls.h"
#include "menus/Store_Manager.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "taxi/CheckPoints.h"
#include "taxi/FinsihPoint.h"
#include "taxi/HumanMove.h"
#include "taxi/LowFuelFlash.h"
#include "taxi/MyFuelTank.h"
#include "taxi/Parking.h"
#include "taxi/ParkingReadout.h"
#include "taxi/PessangerSeats.h"
#include "taxi/RouteAlongStreets.h"
#include "taxi/ShownWith.h"
#include "taxi/Timer.h"
#include "taxi/TownMiniMap.h"
#include "vehicle/ArrowDistanceLabel.h"
#include "vehicle/ArrowTilt.h"
#include "vehicle/BabaDrivingScript.h"
#include "vehicle/BusRotation.h"
#include "vehicle/ButtonInput.h"
#include "vehicle/CarAnimation.h"
#include "vehicle/CarImpacts.h"
#include "vehicle/CarSounds.h"
#include "vehicle/ChangeTextures.h"
#include "vehicle/DayNightSystem.h"
#include "vehicle/DoorSwing.h"
#include "vehicle/DrivenCar.h"
#include "vehicle/FollowCam.h"
#include "vehicle/ImpactSparks.h"
#include "vehicle/JunctionSignals.h"
#include "vehicle/MyArrow.h"
#include "vehicle/MyCameraScript.h"
#include "vehicle/OnOffObject.h"
#include "vehicle/PadControls.h"
#include "vehicle/RG_RotateAround.h"
#include "vehicle/SimpleCarController_new.h"
#include "vehicle/TaxiRecovery.h"
#include "vehicle/UpDownAnimation.h"
#include "vehicle/parado_manger.h"

namespace scenes {

// Enters the game's behaviour types, one template call each, into the registry the caller passes
// in, so that a scene file can name a behaviour and have it found. Only types are handed over
// here: no scene object is needed and no field is set. The registry is changed in place and
// nothing is returned, so the call has to come before the first scene file that names one of these
// classes is read. Each type must be declared at this point, so a new entry also needs its header
// among the includes; a class that is deleted or renamed then stops the build here, not the
// loading of a scene.
void registerBehaviours(engine::ComponentRegistry& registry) {
  registry.addBehaviour<ArrowDistanceLabel>();
  registry.addBehaviour<ArrowTilt>();
  registry.addBehaviour<BabaDrivingScript>();
  registry.addBehaviour<BusRotation>();
  registry.addBehaviour<ButtonInput>();
  registry.addBehaviour<CanavasMannager>();
  registry.addBehaviour<CarAnimation>();
  registry.addBehaviour<CarImpacts>();
  registry.addBehaviour<CarSounds>();
  registry.addBehaviour<ChangeTextures>();
  registry.addBehaviour<CheckPoints>();
  registry.addBehaviour<ChoiceLook>();
  registry.addBehaviour<ChosenVehicleCamera>();
  registry.addBehaviour<DayNightSystem>();
  registry.addBehaviour<DoorSwing>();
  registry.addBehaviour<DrivenCar>();
  registry.addBehaviour<Fail_col>();
  registry.addBehaviour<FallOffZone>();
  registry.addBehaviour<FinsihPoint>();
  registry.addBehaviour<FollowCam>();
  registry.addBehaviour<GameManager>();
  registry.addBehaviour<Garage>();
  registry.addBehaviour<GarageChoiceMarks>();
  registry.addBehaviour<GarageSwatches>();
  registry.addBehaviour<GateBarrier>();
  // Scenes built in code, such as the consent screen, attach this class by its type with
  // add<GDPRScript>() and fill in its fields themselves. The entry here serves scene files, which
  // have only the name to go by.
  registry.addBehaviour<GDPRScript>();
  registry.addBehaviour<HumanMove>();
  registry.addBehaviour<ImpactSparks>();
  registry.addBehaviour<JunctionSignals>();
  // The list runs alphabetically with case ignored and an underscore placed before the letters, so
  // Level_complete precedes LevelModeMannager. Keeping to that order makes a missing or repeated
  // entry easy to spot; the includes are sorted by folder first, so the two lists don't run in
  // step.
  registry.addBehaviour<Level_complete>();
  registry.addBehaviour<LevelModeMannager>();
  registry.addBehaviour<LevelSelector>();
  registry.addBehaviour<LockBadge>();
  registry.addBehaviour<LowFuelFlash>();
  registry.addBehaviour<MainMenuMannager>();
  registry.addBehaviour<MusicMannager>();
  registry.addBehaviour<MyAdmobAds_Manager>();
  registry.addBehaviour<MyArrow>();
  registry.addBehaviour<MyCameraScript>();
  registry.addBehaviour<MyFuelTank>();
  registry.addBehaviour<MyMusicGamePlayMannager>();
  registry.addBehaviour<MyStaticMannager>();
  registry.addBehaviour<OnOffObject>();
  registry.addBehaviour<PadControls>();
  // The small first letter does not move this entry to the end: compared without case, "para"
  // falls after "pad" and before "park". The class name is what a scene file is matched by, so
  // changing it means changing the files that use it too.
  registry.addBehaviour<parado_manger>();
  registry.addBehaviour<Parking>();
  registry.addBehaviour<ParkingReadout>();
  registry.addBehaviour<PessangerSeats>();
  registry.addBehaviour<PlayerSettings>();
  registry.addBehaviour<RG_RotateAround>();
  registry.addBehaviour<RouteAlongStreets>();
  registry.addBehaviour<SceneLoadButton>();
  registry.addBehaviour<ShownWith>();
  registry.addBehaviour<SimpleCarController_new>();
  registry.addBehaviour<SoundWhileShown>();
  registry.addBehaviour<SpeedReadout>();
  registry.addBehaviour<SplashMannager>();
  registry.addBehaviour<SponserUrls>();
  registry.addBehaviour<Store_Manager>();
  registry.addBehaviour<TaxiRecovery>();
  registry.addBehaviour<Timer>();
  registry.addBehaviour<TownMiniMap>();
  registry.addBehaviour<UpDownAnimation>();
}

}  // namespace scenes
