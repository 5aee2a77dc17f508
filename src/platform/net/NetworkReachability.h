#pragma once
// Whether the device has a network connection, and of which kind. The desktop
// build has no cheap, honest way to tell, so it reports a local-area network
// unless told otherwise; tests and the bot set the state to simulate going offline.

namespace Quorvel::Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

namespace Reachability {
NetworkReachability Current();
/// True for either reachable state.
bool IsReachable();
/// Reports `state` from now on, until ClearOverride.
void SetOverride(NetworkReachability state);
void ClearOverride();
}  // namespace Reachability

}  // namespace Quorvel::Engine
