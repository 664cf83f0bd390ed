#pragma once

#include "image/Colour.h"

namespace contentgen {

// What sets one kind of figure apart: colours, head, weapon and build.
struct FigureLook {
    enum class Headgear { Helmet, Cap, Hood, Visor, Horns, Dome };
    enum class Weapon { Rifle, Pistol, Bazooka, Grenade, MountedGun, Mortar, Flamer, HeavyGun, Blade, Cannon, Orb };

    Colour body;    // jacket or armour
    Colour legs;    // trousers
    Colour skin;
    Colour head;    // helmet, cap or hood
    Colour gear;    // weapon and pack
    Colour accent;  // visor, eyes, stripes
    Headgear headgear = Headgear::Helmet;
    Weapon weapon = Weapon::Rifle;
    double bulk = 1;    // torso and limb width
    bool pack = false;  // a pack on the back: fuel tank, rocket pod
};

}  // namespace contentgen
