/*
 * Checks how keys and pad buttons become game actions. A binding table is a plain value: tests
 * take the defaults, change them with Bind, and the change reaches Down, Held and the steering
 * axis only after Set makes the table the live one. Input is simulated by pressing and releasing
 * keys and ending frames by hand. The rest covers keys shared by two actions and the conversion of
 * a table to names and back, including names that make no sense.
 */
#include "platform/ui/input_map.hpp"

#include <gtest/gtest.h>

#include "platform/ui/ui_events.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

using test::Headless;
class Bindings : public Headless {};

TEST_F(Bindings, TheUsualKeysAndPadButtonsDriveTheActions) {
    const struct {
        Key key;
        Action action;
    } cases[] = {{Key::A, Action::Left},       {Key::Left, Action::Left},    {Key::D, Action::Right},
                 {Key::W, Action::Jump},       {Key::Up, Action::Jump},      {Key::Space, Action::Fire},
                 {Key::J, Action::Fire},       {Key::K, Action::Melee},      {Key::R, Action::Reload},
                 {Key::Q, Action::Ability},    {Key::Escape, Action::Pause}, {Key::P, Action::Pause},
                 {Key::PadA, Action::Jump},    {Key::PadRT, Action::Fire},   {Key::PadX, Action::Melee},
                 {Key::PadY, Action::Reload},  {Key::PadLB, Action::Ability}, {Key::PadStart, Action::Pause},
                 {Key::PadLeft, Action::Left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(InputMap::KeyName(c.key));
        Input::Press(c.key);
        // All actions are checked, not just the expected one, so a key that also sets off a second
        // action is caught.
        for (size_t a = 0; a < InputMap::kActions; ++a) {
            const Action act = static_cast<Action>(a);
            EXPECT_EQ(InputMap::Down(act), act == c.action) << InputMap::ActionName(act);
            EXPECT_EQ(InputMap::Held(act), act == c.action) << InputMap::ActionName(act);
        }
        // Down lasts for the frame of the press, while Held goes on until the release.
        Input::EndFrame();
        EXPECT_FALSE(InputMap::Down(c.action));
        EXPECT_TRUE(InputMap::Held(c.action));
        // Released before the next case, or this key would still hold its action there.
        Input::Release(c.key);
        EXPECT_FALSE(InputMap::Held(c.action));
    }
}

TEST_F(Bindings, ARebindMovesTheActionAndTheSteeringFollows) {
    InputMap::Table t = InputMap::Defaults();
    ASSERT_TRUE(InputMap::Bind(t, Action::Left, 0, Key::Z));
    // Bind picks the keyboard or the pad slots by the kind of key, so slot 0 here is the first pad
    // slot and Space keeps its place.
    ASSERT_TRUE(InputMap::Bind(t, Action::Fire, 0, Key::PadB));  // a pad button: a pad slot
    InputMap::Set(t);
    EXPECT_EQ(InputMap::Of(Action::Left).keys[0], Key::Z);
    EXPECT_EQ(InputMap::Of(Action::Fire).pad[0], Key::PadB);
    EXPECT_EQ(InputMap::Of(Action::Fire).keys[0], Key::Space);  // the keyboard slot stays
    // A stays pressed for the rest of the test, so the axis values below also show that it no
    // longer counts.
    Input::Press(Key::A);
    EXPECT_FALSE(InputMap::Held(Action::Left));  // A no longer steers
    EXPECT_EQ(UiEvents::KeyboardAxis(), 0);
    Input::Press(Key::Z);
    EXPECT_EQ(UiEvents::KeyboardAxis(), -1);
    Input::Release(Key::Z);
    Input::padAxis = 0.4f;  // the pad's stick, as far as it is pushed
    EXPECT_FLOAT_EQ(UiEvents::KeyboardAxis(), 0.4f);

    // The same key twice in one action moves rather than doubles.
    ASSERT_TRUE(InputMap::Bind(t, Action::Jump, 1, Key::W));
    // Key::Count marks an empty slot. W was in slot 0 by default, and binding it to slot 1 empties
    // the old place.
    EXPECT_EQ(t[static_cast<size_t>(Action::Jump)].keys[0], Key::Count);
    EXPECT_EQ(t[static_cast<size_t>(Action::Jump)].keys[1], Key::W);
    // The menus' keys and the cancel key stay free.
    for (Key k : {Key::Escape, Key::Tab, Key::Enter, Key::Count})
        EXPECT_FALSE(InputMap::Bind(t, Action::Melee, 0, k)) << InputMap::KeyName(k);
    // Slots are 0 and 1; the key itself is not one of the reserved ones, so the slot number is
    // what is refused.
    EXPECT_FALSE(InputMap::Bind(t, Action::Melee, 2, Key::L));  // no such slot
}

TEST_F(Bindings, ASharedKeyIsAConflictOnBothSides) {
    InputMap::Table t = InputMap::Defaults();
    // The defaults must be free of conflicts, or the lists below would hold more than the one
    // action each expects.
    for (size_t a = 0; a < InputMap::kActions; ++a)
        EXPECT_TRUE(InputMap::Conflicts(t, static_cast<Action>(a)).empty()) << a;
    // Space is already Fire's first key. Bind accepts it all the same, and the clash is reported
    // from either action.
    InputMap::Bind(t, Action::Reload, 1, Key::Space);
    EXPECT_EQ(InputMap::Conflicts(t, Action::Reload), std::vector<Action>{Action::Fire});
    EXPECT_EQ(InputMap::Conflicts(t, Action::Fire), std::vector<Action>{Action::Reload});
    InputMap::Bind(t, Action::Ability, 0, Key::PadA);
    EXPECT_EQ(InputMap::Conflicts(t, Action::Ability), std::vector<Action>{Action::Jump});
    // Both actions still answer their key: the player is warned, not overruled.
    InputMap::Set(t);
    Input::Press(Key::Space);
    EXPECT_TRUE(InputMap::Down(Action::Fire));
    EXPECT_TRUE(InputMap::Down(Action::Reload));
}

TEST_F(Bindings, NamesRoundTripAndNonsenseFallsBack) {
    InputMap::Table t = InputMap::Defaults();
    // One keyboard key and one pad button are changed, so the round trip covers both kinds of slot
    // and not just the defaults.
    InputMap::Bind(t, Action::Melee, 1, Key::LeftShift);
    InputMap::Bind(t, Action::Reload, 1, Key::PadBack);
    EXPECT_EQ(InputMap::FromNames(InputMap::ToNames(t)), t);
    // Runs over all keys below Count, so a key added without a name of its own fails here.
    for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k)
        EXPECT_EQ(InputMap::KeyFromName(InputMap::KeyName(static_cast<Key>(k))), static_cast<Key>(k));

    // An unknown name and the reserved Tab are skipped without using up a slot, so F and G become
    // the first two keys. PadA still finds its pad slot after the surplus H, and the unknown
    // action "dance" does no harm.
    const InputMap::Table odd = InputMap::FromNames(
        {{"fire", {"Nope", "Tab", "F", "G", "H", "PadA"}}, {"jump", {}}, {"dance", {"X"}}});
    const auto& fire = odd[static_cast<size_t>(Action::Fire)];
    EXPECT_EQ(fire.keys[0], Key::F);
    EXPECT_EQ(fire.keys[1], Key::G);  // two keyboard slots; H is one too many
    EXPECT_EQ(fire.pad[0], Key::PadA);
    EXPECT_EQ(odd[static_cast<size_t>(Action::Jump)], InputMap::Binding{});  // chosen: nothing
    // An action missing from the names gets its defaults, unlike "jump", whose empty list is kept
    // as a choice.
    EXPECT_EQ(odd[static_cast<size_t>(Action::Left)], InputMap::Defaults()[0]);
}

}  // namespace
}  // namespace grim
