#pragma once
// The event that accompanies touches (it carries nothing here).
namespace engine {

class Event {};

}  // namespace engine
