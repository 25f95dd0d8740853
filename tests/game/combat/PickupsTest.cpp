// What touching a tagged object pays on each body, that a coin pays once while a ramp pays every
// entry, the mini gun's timed upgrade, the health portal's free first refill and its recharge,
// and the nitro refill at a station.
#include "PowersFixture.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/combat/HealthPortalScript.h"
#include "game/levelflow/SaveKeys.h"

#include <cmath>

namespace game::test {
namespace {

/// Degrees between two rotations.
float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the dot product slightly above 1, where acos would return NaN, hence the cap.
    const float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
    // The dot product is the cosine of half the angle. For a quarter turn d is 0.7071, acos gives
    // 45 degrees, and doubling gives 90. The result lies between 0 and 180, so whole turns are
    // invisible to it.
    return 2.0f * std::acos(d) / eng::Mathf::Deg2Rad;
}

class PickupsTest : public PowersTest {
protected:
    // Starts with empty wallets and hidden notices. Stored preferences can outlast a test, and the
    // walking test below compares plain totals such as 100 and 300, so the zeroes matter.
    void SetUp() override {
        PowersTest::SetUp();
        powers->isRobot = true;
        eng::PlayerPrefs::SetInt(SaveKeys::Cash, 0);
        eng::PlayerPrefs::SetInt(SaveKeys::Diamonds, 0);
        mm->coins = MakeObject("CoinNotice", nullptr, false);
        mm->diamonds = MakeObject("DiamondNotice", nullptr, false);
        mm->gunUpgrade = MakeObject("GunUpgrade", nullptr, false);
    }
    void TearDown() override {
        // Drops a forced connection state, so that an offline setting does not leak into the tests
        // that follow.
        eng::Network::SetOverride(std::nullopt);
        PowersTest::TearDown();
    }
    /// A trigger volume with `tag` and a kinematic body at `at`.
    static eng::GameObject& Pickup(const char* tag, const eng::Vec3& at = {0, 0, 0}) {
        // Target supplies the sphere and the body. As a trigger it lets the robot pass through,
        // and as a kinematic body it stays where it was put.
        eng::GameObject& go = Target(tag, tag, at);
        go.GetComponent<eng::SphereCollider>()->SetTrigger(true);
        go.GetComponent<eng::Rigidbody>()->SetKinematic(true);
        return go;
    }
    // The default of -1 tells a missing key from a balance of zero.
    static int Cash() { return eng::PlayerPrefs::GetInt(SaveKeys::Cash, -1); }
    static int Diamonds() { return eng::PlayerPrefs::GetInt(SaveKeys::Diamonds, -1); }
};

// Calls the contact handler directly for each pairing of body and tag, without relying on physics
// to bring the two together. Payments are read before the next Tick, so a real overlap cannot add
// to them.
TEST_F(PickupsTest, EachTagPaysItsAmountOnTheBodiesThatTakeIt) {
    enum Body { Robot, Car, Jet };
    struct Case {
        Body body;
        const char* tag;
        int coins, diamonds, points;
        bool hidden;        // the pickup goes away
        const char* notice; // notification shown ("" none)
    };
    const Case cases[] = {
        {Robot, "Coin", 100, 0, 0, true, "CoinNotice"},   {Car, "Coin", 100, 0, 0, true, "CoinNotice"},
        {Robot, "Diamond", 0, 5, 0, true, "DiamondNotice"}, {Car, "Diamond", 0, 5, 0, true, "DiamondNotice"},
        {Robot, "Ramps", 100, 0, 0, false, "CoinNotice"}, {Car, "Ramps", 100, 0, 0, false, "CoinNotice"},
        // The jet's coin is also a kill: 100 more coins and 500 points.
        {Jet, "Coin", 200, 0, 500, true, "CoinNotice"},   {Jet, "Diamond", 0, 0, 0, false, ""},
        {Jet, "Ramps", 0, 0, 0, false, ""},               {Robot, "Building", 0, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " on body " + std::to_string(c.body));
        // Exactly one body flag is set per case, since the handler is expected to tell the bodies
        // apart by these flags.
        powers->isRobot = c.body == Robot;
        powers->isCar = c.body == Car;
        powers->isJet = c.body == Jet;
        // A notice left showing by the case before would pass for one shown by this pickup.
        mm->coins->SetActive(false);
        mm->diamonds->SetActive(false);
        // Totals keep growing from case to case, so each case compares against its own starting
        // values.
        const int cash = Cash(), gems = Diamonds(), points = mm->pointsScored;
        eng::GameObject& pickup = Pickup(c.tag);
        powers->OnPickupContact(*pickup.GetComponent<eng::Collider>());
        EXPECT_EQ(Cash() - cash, c.coins);
        EXPECT_EQ(Diamonds() - gems, c.diamonds);
        EXPECT_EQ(mm->pointsScored - points, c.points);
        EXPECT_EQ(!pickup.activeSelf(), c.hidden);
        EXPECT_EQ(mm->coins->activeSelf(), std::string(c.notice) == "CoinNotice");
        EXPECT_EQ(mm->diamonds->activeSelf(), std::string(c.notice) == "DiamondNotice");
        eng::Destroy(pickup);
        Tick();
    }
}

TEST_F(PickupsTest, WalkingThroughACoinPaysOnceAndThroughARampEveryTime) {
    eng::GameObject& robot = *mm->Robot;
    eng::GameObject& coin = Pickup("Coin", {0, 0, 6});
    eng::GameObject& ramp = Pickup("Ramps", {0, 0, -6});
    // Puts the robot on the pickup, then back at the origin, with time at both places. The stay at
    // home lets the contact end, so the next pass counts as a new entry.
    auto passThrough = [&](const eng::Vec3& at) {
        robot.transform().SetPosition(at);
        // Hands the teleported position to the physics scene right away instead of leaving it to a
        // later step.
        eng::Physics::SyncTransforms();
        RunFor(0.2);
        robot.transform().SetPosition({0, 0, 0});
        eng::Physics::SyncTransforms();
        RunFor(0.2);
    };
    for (int pass = 0; pass < 2; ++pass) passThrough(coin.transform().position());
    EXPECT_EQ(Cash(), 100) << "the coin is gone after the first pass";
    EXPECT_FALSE(coin.activeSelf());
    // Two runs over the ramp add 2 * 100 to the coin's 100, which makes 300.
    for (int pass = 0; pass < 2; ++pass) passThrough(ramp.transform().position());
    EXPECT_EQ(Cash(), 300) << "each run over the ramp pays again";
    EXPECT_TRUE(ramp.activeSelf());
}

// Follows one upgrade on a single clock that starts at the first pickup, then repeats the pickup
// as a car. The RunFor lengths add up, so changing one shifts each later check.
TEST_F(PickupsTest, TheMiniGunShowsForFifteenSecondsFromTheFirstPickupAndSpinsOnlyOnTheRobot) {
    powers->miniGun = MakeObject("MiniGun", &mm->Robot->transform(), false);
    powers->gunBar = MakeObject("GunBar", nullptr, false);
    powers->playerMiniGunRight = MakeObject("BarrelsRight", &powers->miniGun->transform());
    powers->playerMiniGunLeft = MakeObject("BarrelsLeft", &powers->miniGun->transform());
    // Both barrel sets are newly made with the same rotation, so this one start value serves for
    // the right and the left.
    const eng::Quat start = powers->playerMiniGunRight->transform().localRotation();

    powers->OnPickupContact(*Pickup("MiniGunParticle").GetComponent<eng::Collider>());
    EXPECT_TRUE(powers->miniGun->activeSelf());
    EXPECT_TRUE(powers->gunBar->activeSelf());
    EXPECT_TRUE(mm->gunUpgrade->activeSelf()) << "the robot's pickup shows the upgrade notice";
    // 360 turns a second: most instants show a whole number of turns, 0.22 s into the spin does not.
    RunFor(0.32, 1.0 / 50.0);  // past the 0.1 s delay, inside the 0.5 s spin
    // At 0.32 s the spin has run for 0.22 s: 0.22 * 360 = 79.2 turns, which leaves 0.2 of a turn,
    // or 72 degrees, to be seen.
    const float turned = AngleBetween(start, powers->playerMiniGunRight->transform().localRotation());
    EXPECT_GT(turned, 1.0f) << "the barrels spin";
    // Brings the clock to 0.82 s, past the end of the spin at 0.6 s.
    RunFor(0.5);
    EXPECT_LT(AngleBetween(start, powers->playerMiniGunLeft->transform().localRotation()), 0.5f)
        << "180 whole turns end where they began";

    RunFor(9.2);  // ten seconds after the first pickup, a second one
    powers->OnPickupContact(*Pickup("MiniGunParticle").GetComponent<eng::Collider>());
    // The clock stands at 0.32 + 0.5 + 9.2 + 4.9 = 14.92 s, just short of the close. The next 0.2
    // s carries it to 15.12 s, long before 15 s from the second pickup would be over.
    RunFor(4.9);
    EXPECT_TRUE(powers->miniGun->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(powers->miniGun->activeSelf()) << "the first pickup's close still ends the upgrade at 15 s";
    EXPECT_FALSE(powers->gunBar->activeSelf());

    // The car with a gun shows it, without the spin or the notice.
    mm->gunUpgrade->SetActive(false);
    powers->isRobot = false;
    powers->isCar = true;
    powers->gunBar = {};  // a body without a bar shows only the gun
    powers->OnPickupContact(*Pickup("MiniGunParticle").GetComponent<eng::Collider>());
    EXPECT_TRUE(powers->miniGun->activeSelf());
    EXPECT_FALSE(mm->gunUpgrade->activeSelf());
    RunFor(0.32, 1.0 / 50.0);  // the instant the robot's spin showed
    EXPECT_LT(AngleBetween(start, powers->playerMiniGunRight->transform().localRotation()), 0.5f);
    RunFor(15.0);
    EXPECT_FALSE(powers->miniGun->activeSelf());
}

// Walks one portal through three uses: free, asked for online, and refused offline. Each use
// switches the collider off, so the 30 s recharge has to pass before the next.
TEST_F(PickupsTest, TheFirstPortalHealsForFreeTheNextAsksAndEachRechargesInThirtySeconds) {
    // Forces the online state, so the outcome does not depend on the machine running the test.
    eng::Network::SetOverride(true);
    auto* receiver = mm->Robot->GetComponent<DamageManager>();
    powers->recoverHealthPopup = MakeObject("RecoverHealthPopup", nullptr, false);
    powers->noInternetPopupForHealth = MakeObject("NoInternet", nullptr, false);
    // Placed 30 m from the robot, so the direct calls below are its contacts and no overlap
    // triggers it early.
    eng::GameObject& portal = Pickup("Health", {30, 0, 0});
    eng::GameObject& ring = MakeObject("Ring", &portal.transform());
    auto& script = portal.AddComponent<HealthPortalScript>();
    script.obj = ring;
    auto& director = portal.AddComponent<eng::PlayableDirector>();
    // With play on awake off, a playing director later on shows that the pickup started the
    // cutscene.
    director.playOnAwake = false;
    auto asset = std::make_shared<eng::TimelineAsset>();
    asset->duration = 3.0f;
    director.SetAsset(asset);
    script.TimeLineCutScene = director;
    Tick();
    EXPECT_DOUBLE_EQ(director.GetSpeed(), 0.5) << "the healing cutscene runs at half speed";
    auto* collider = portal.GetComponent<eng::Collider>();

    // During a power the portal gives nothing and stays on.
    mm->MaxHealthVal = 100;
    powers->isPerformingPower = true;
    powers->OnPickupContact(*collider);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(mm->MaxHealthVal, 100);
    powers->isPerformingPower = false;

    powers->OnPickupContact(*collider);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::RecoverHealthFirstTime, 0), 1);
    // The refill has to reach both the level manager's value and the robot's own receiver.
    EXPECT_EQ(mm->MaxHealthVal, PowersHandler::kPortalHealth);
    EXPECT_EQ(receiver->HP, PowersHandler::kPortalHealth);
    EXPECT_TRUE(script.is_play);
    EXPECT_EQ(director.state(), eng::PlayState::Playing);
    EXPECT_FALSE(ring.activeSelf());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(powers->recoverHealthPopup->activeSelf());
    // Brackets the recharge: still off at 29.8 s, on again at 30.2 s.
    RunFor(29.8);
    EXPECT_FALSE(collider->enabled());
    RunFor(0.4);
    EXPECT_TRUE(collider->enabled()) << "ready again 30 s later";
    EXPECT_TRUE(ring.activeSelf());
    EXPECT_FALSE(script.is_play);

    // The second use asks through the pop-up, or says there is no connection.
    mm->MaxHealthVal = 100;
    powers->OnPickupContact(*collider);
    EXPECT_TRUE(powers->recoverHealthPopup->activeSelf());
    EXPECT_EQ(mm->MaxHealthVal, 100);
    EXPECT_FALSE(collider->enabled());
    RunFor(30.2);
    EXPECT_TRUE(collider->enabled()) << "the portal recharges even when nothing was paid";
    eng::Network::SetOverride(false);
    // The collider is ready again here, so what stops the refill is the missing connection.
    powers->OnPickupContact(*collider);
    EXPECT_TRUE(powers->noInternetPopupForHealth->activeSelf());
    EXPECT_EQ(mm->MaxHealthVal, 100);
}

// Starts from the look of an empty tank: the empty button and the controls are visible, the fill
// and nitro buttons hidden, and the gauge at a tenth. The end of the refill must turn each of
// these around.
TEST_F(PickupsTest, TheFirstNitroRefillIsFreeAndFillsTheGaugeInTenSecondsWithTheCarHeld) {
    eng::Network::SetOverride(true);
    powers->isRobot = false;
    powers->isCar = true;
    eng::GameObject& hud = MakeObject("NitroHud");
    powers->fillUpNitroBtn = MakeObject("FillNitro", &hud.transform(), false);
    powers->nitroBtn = MakeObject("Nitro", &hud.transform(), false);
    powers->nitroBtnEmpty = MakeObject("NitroEmpty", &hud.transform());
    powers->carControls = {MakeObject("Gas", &hud.transform()), MakeObject("Brake", &hud.transform())};
    eng::Image& gauge = eng::CreateImage("Gauge", hud.transform());
    gauge.SetFillAmount(0.1f);
    powers->nitroFillerImage = gauge;
    eng::Slider& slider = eng::CreateSlider("FillProgress", hud.transform(), {300, 20}, 0, 1, 0);
    slider.gameObject().SetActive(false);
    powers->nitroFillSlider = slider;
    powers->fillUpNitroPopup = MakeObject("NitroPopup", nullptr, false);
    powers->checkConnectionForNitroPopup = MakeObject("CheckConnection", nullptr, false);
    auto* body = mm->Robot->GetComponent<eng::Rigidbody>();

    powers->ShowNitroFillButton();
    EXPECT_TRUE(powers->fillUpNitroBtn->activeSelf());
    powers->FillUpNitro();
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::FillNitroFirstTime, 0), 1);
    EXPECT_FALSE(powers->fillUpNitroBtn->activeSelf());
    EXPECT_TRUE(body->isKinematic()) << "held still while it fills";
    EXPECT_FALSE(powers->carControls[0]->activeSelf());
    RunFor(9.8);
    EXPECT_TRUE(powers->shouldFillNitro);
    // The slider shows the share of the ten seconds that has passed: 9.8 / 10 = 0.98.
    EXPECT_NEAR(slider.value(), 0.98f, 0.01f);
    // At 10.1 s the refill is over, and one finish must do everything: fill the gauge, hide and
    // reset the slider, swap the buttons, return the controls and free the body.
    RunFor(0.3);
    EXPECT_FALSE(powers->shouldFillNitro);
    EXPECT_FLOAT_EQ(gauge.fillAmount, 1.0f);
    EXPECT_FALSE(slider.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_TRUE(powers->nitroBtn->activeSelf());
    EXPECT_FALSE(powers->nitroBtnEmpty->activeSelf());
    EXPECT_TRUE(powers->carControls[1]->activeSelf());
    EXPECT_FALSE(body->isKinematic());

    // Later refills go through the pop-up when online, and nowhere when offline.
    powers->FillUpNitro();
    EXPECT_TRUE(powers->fillUpNitroPopup->activeSelf());
    EXPECT_FALSE(powers->shouldFillNitro);
    // Asking must not freeze the vehicle, since no refill has begun.
    EXPECT_FALSE(body->isKinematic());
    eng::Network::SetOverride(false);
    powers->FillUpNitro();
    EXPECT_TRUE(powers->checkConnectionForNitroPopup->activeSelf());
    EXPECT_FALSE(powers->shouldFillNitro);

    // Cancelling the pop-up lets the vehicle at the station go.
    body->SetKinematic(true);
    powers->SetTargetVehicleForNitro(*mm->Robot);
    powers->OnCancelNitroPopupClick();
    EXPECT_FALSE(body->isKinematic());
}

}  // namespace
}  // namespace game::test
