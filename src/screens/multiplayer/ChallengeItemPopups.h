#pragma once
// The kinds of challenge panel, one for each state a challenge can be in. Each takes the host's
// callbacks for its buttons.

#include "screens/multiplayer/ChallengeItemPopup.h"

class Image;
class TextField;

class ChallengeItemPopupForUnknown : public ChallengeItemPopup {
public:
    ChallengeItemPopupForUnknown(AppContext& context, ChallengeModel challenge);
};

// NEW or PLAYABLE: the receiver may accept or decline.
class ChallengeItemPopupForNew : public ChallengeItemPopup {
public:
    ChallengeItemPopupForNew(AppContext& context, const ChallengeModel& challenge, Action accept,
                             Action decline);

protected:
    void initBaseContent() override;
    void initButtons() override;

private:
    Action accept_, decline_;
};

class ChallengeItemPopupForReadyToPlay : public ChallengeItemPopup {
public:
    ChallengeItemPopupForReadyToPlay(AppContext& context, ChallengeModel challenge, Action play);

protected:
    void initBaseContent() override;
    void initButtons() override;

private:
    Action play_;
};

class ChallengeItemPopupForOpponentToPlay : public ChallengeItemPopup {
public:
    ChallengeItemPopupForOpponentToPlay(AppContext& context, ChallengeModel challenge);

protected:
    void initBaseContent() override;
};

// Reports itself viewed once it has hidden.
class ChallengeItemPopupForExpired : public ChallengeItemPopup {
public:
    ChallengeItemPopupForExpired(AppContext& context, ChallengeModel challenge, Action viewed);
    Image* stamp() const { return stamp_; }

protected:
    void initBaseContent() override;
    void onAnimateInComplete() override;

private:
    Action viewed_;
    Image* stamp_ = nullptr;
};

class ChallengeItemPopupForDeclined : public ChallengeItemPopup {
public:
    ChallengeItemPopupForDeclined(AppContext& context, const ChallengeModel& challenge, Action cancel);

protected:
    void initBaseContent() override;
    void initButtons() override;

private:
    Action cancel_;
};

// The player's own public game: its story since it was published, delete, and reactivate once
// someone has beaten it. A waiting reward reports it viewed as soon as it is made.
class ChallengeItemPopupForPublic : public ChallengeItemPopup {
public:
    static constexpr float H = 700, LIFT = 40;

    ChallengeItemPopupForPublic(AppContext& context, const ChallengeModel& challenge, Action reactivate,
                                Action cancel, const Action& viewed);
    // Seconds between two letters of the story line as it is written out.
    static constexpr double LETTER_SECONDS = 0.04;

    bool defeated() const { return challenge_.receiverId > 0; }
    static std::string storyLine(const ChallengeModel& challenge);
    TextField* story() const { return story_; }

protected:
    void initBaseContent() override;
    void initButtons() override;
    void onAnimateInComplete() override;

private:
    // The victories the story line tells of; it is written out letter by letter when there are any.
    static int newVictories(const ChallengeModel& challenge);

    Action reactivate_, cancel_;
    TextField* story_ = nullptr;
};
