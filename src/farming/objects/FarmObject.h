#pragma once
// One falling banana of the farm: a banana on a coloured disc, ringed by a timing circle that
// shrinks onto the disc while it falls. A press scores the closer the circle has come; a circle
// that closes untouched loses the banana. After every harvest or loss it comes back at the top
// with new timing, a little faster each time. The two kinds differ in the disc and in how a
// touch is taken; the game steps every banana with `loop` each frame of game time.

#include <memory>
#include <string>

#include "farming/objects/FarmObjectEvent.h"
#include "farming/objects/FarmTiming.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class FarmingContext;
class TouchEvent;

class FarmObject : public Sprite {
public:
    // Field units: how far the words rise above the banana, and the box of the score text.
    static constexpr float LABEL_RISE = 150;
    static constexpr float TEXT_RISE_OVER_LABEL = 200;
    static constexpr float TEXT_WIDTH = 300;
    static constexpr float TEXT_HEIGHT = 100;
    static constexpr float PUFF_FPS = 25;
    static constexpr double HIDE_TIME = 0.7;
    // The banana turns by one degree for every this many units it falls.
    static constexpr float UNITS_PER_DEGREE = 5;

    FarmObject(FarmingContext& context, const std::string& discTexture);
    FarmObject(const FarmObject&) = delete;
    FarmObject& operator=(const FarmObject&) = delete;

    // One step of game time; nothing while the game is stopped, as the game then stops calling.
    virtual void loop(double /*dt*/) {}
    // A new life at the top of the field; `resetToBirth` also restores the speed of a new game.
    virtual void reset(bool resetToBirth = false);
    // Ends the life without a word to the game: after a loss, and for every banana when a game ends.
    void hide();

    double startDelay() const { return timing_.startDelay; }
    void setStartDelay(double seconds) { timing_.startDelay = seconds; }
    const FarmTiming& timing() const { return timing_; }
    int score() const { return score_; }
    FarmRating lastRating() const { return rating_; }
    bool stopped() const { return stopped_; }
    double speedFalling() const { return timing_.speedFalling; }
    double circleTime() const { return timing_.circleTime; }
    double circleScale() const { return circle_->scaleX(); }

    // The parts, for the screen's look (the score text takes the theme's big font) and for tests.
    Image& disc() const { return *disc_; }
    Image& bananaImage() const { return *banana_; }
    Image& circle() const { return *circle_; }
    Image& labelImage() const { return *label_; }
    TextField& scoreText() const { return *text_; }
    MovieClip& puff() const { return *puff_; }
    // How long the puff plays, and with it the words and the harvest.
    double puffTime() const;

    // Only the disc takes touches, and only while the banana is in play.
    DisplayObject* hitTest(Point local) override;

protected:
    // The fall and the closing circle; the banana is lost when the circle reaches the disc.
    void move(double dt);
    // Rates a press by the circle and shows its word and score.
    void timingCheck();
    void harvest();
    void die(FarmRating word);
    virtual void onTouch(TouchEvent& event) = 0;
    void setStopped(bool value) { stopped_ = value; }

    FarmingContext& context;
    FarmTiming timing_;
    int score_ = 0;
    FarmRating rating_ = FarmRating::none;

private:
    void showLabel(FarmRating word);
    void showScoreText();
    void rise(DisplayObject& part, float height);

    Image* disc_;
    Image* banana_;
    Image* circle_;
    Image* label_;
    TextField* text_;
    MovieClip* puff_;
    bool stopped_ = true;
};
