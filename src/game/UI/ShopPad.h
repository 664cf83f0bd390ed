#pragma once

#include <string>

#include "game/GameScene.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"

namespace game {

// The shop between levels: page 1 of the pad sells the guns 3 to 7, page 2
// health, defence and hand grenades, for coins. A purchase changes the
// progress in DataManager at once; leaving, by next level or back to level
// select, saves it. Buttons act on the press, not the click. While it is shown
// a banner is asked for.
class ShopPad : public GameScene {
public:
    ShopPad();

    void init(const rt::Any& data = {}) override;
    void distory() override;

    // Presses anywhere on the skin: next, back and the page buttons.
    void useShopPad(rt::MouseEvent& e);
    // Presses inside the pad: the buy buttons, told by the first three
    // letters of the pressed object's name ("gun", "hlp", "def", "gre").
    void buyGoods(rt::MouseEvent& e);
    // Pays n coins when there are enough; false, changing nothing, otherwise.
    bool useCoinAble(int n);
    // Writes the coins and page 1 (gun prices, owned marks) into the skin.
    void updateGraphic1();
    // Writes the coins and page 2 (prices, amounts, what is held) into the skin.
    void updateGraphic2();

private:
    rt::MovieClipPtr shopPad() const;
    // Buys the gun whose id is the seventh character of the button's name.
    void buyGun(const std::string& buttonName);
    void showCoins();
    void startNextLevel();
    // Opens the transition to `target`, then destroys this screen.
    void goTo(const char* target);
};

}  // namespace game
