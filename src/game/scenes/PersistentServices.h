#pragma once
// The objects that live for the whole run, made by whichever scene comes first (the loading scene, or the
// game scene when it is started directly): the shared-variable loader, the ad manager, and the analytics and
// remote-configuration services. Each is made only when absent. Main thread.
namespace Game {

void EnsurePersistentServices();

}  // namespace Game
