#pragma once
// Object templates of the in-play items and their attack objects. The item
// templates carry the names the item balance data gives (ItemTemplate); the
// attack objects are "Weapon.<Kind>" and the item effects "Item.<Effect>".
// Looks, collider sizes, layers and authored fields are read from
// content/templates/items.json. Registering also installs the play
// controller's item hooks (spawn, Init, capability, skill).

namespace Quorvel::Engine {
class TemplateRegistry;
}  // namespace Quorvel::Engine

namespace Quorvel {

namespace ItemTemplateNames {
inline constexpr const char* Knife = "Weapon.Knife";
inline constexpr const char* Axe = "Weapon.Axe";
inline constexpr const char* Laser = "Weapon.Laser";
inline constexpr const char* Crescent = "Weapon.Crescent";
inline constexpr const char* Thorn = "Weapon.Thorn";
inline constexpr const char* Ninja = "Weapon.Ninja";
inline constexpr const char* Missile = "Weapon.Missile";
inline constexpr const char* Bomb = "Weapon.Bomb";
inline constexpr const char* Drill = "Weapon.Drill";
inline constexpr const char* Elecball = "Weapon.Elecball";
inline constexpr const char* Mace = "Weapon.Mace";
inline constexpr const char* Satelite = "Weapon.Satelite";
inline constexpr const char* HeartEffect = "Item.HeartEffect";
inline constexpr const char* BatteryFillSign = "Item.BatteryFillSign";
inline constexpr const char* Penatrator = "Item.Penatrator";
}  // namespace ItemTemplateNames

void RegisterItemTemplates(Engine::TemplateRegistry& registry);

}  // namespace Quorvel
