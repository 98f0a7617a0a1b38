#pragma once
// Learning a skill: at a workstation seat the player picks one of the skills the company owns in the
// window fGMWSTech and pays its experience cost; the employee then trains there (the training itself
// is part of the figure's frame, staff/rest_and_training.h) until the skill's points are reached.

#include "core/game.h"

#include <string>
#include <vector>

namespace xl {

inline constexpr const char* kNoSkillBoughtText = "　没有购买技能。";
inline constexpr const char* kNoExperienceLine = "没有经验值！";

// Whether the person has room for the skill: it holds it already (a higher level keeps its slot) or
// holds fewer other skills than its slots. 学习 refuses otherwise.
bool hasRoomForSkill(const GameState& s, int person, int skill);

// Trains the figure of the slot in the skill from nothing.
void startTraining(Walker& walker, int skill);

// fGMWSTech for one person: the skills it may learn next, in catalogue order — its level below 3 and
// below what the company owns.
class LearnSkillWindow : public WindowModel {
public:
    struct Row {
        int skill = -1;
        int level = 0;     // the level it would learn
        std::string name;  // "压缩容量Lv.1"
        std::string hours; // "100学时"
        std::string cost;  // "150点"
    };

    LearnSkillWindow(Game& game, int person);

    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void selectRow(int row);
    // The selected skill's description, "　没有购买技能。" while nothing can be learned.
    std::string description() const;
    std::string personLine() const; // name + "现在的经验值"
    std::string experience() const; // Int(experience)
    bool learnEnabled() const { return !rows_.empty(); }

    enum class Outcome {
        Training,
        NoExperience,
        NoSlots,
        SlotsFull,
        AlreadyTraining,
        NotAtWorkstation,
        NoChoice
    };
    // 学习 (or a double click on a row): on Training the experience is paid, the figure trains and the
    // window closes; every other outcome is a line of the secretary and changes nothing.
    Outcome learn();

private:
    Game& game_;
    int person_ = -1;
    std::vector<Row> rows_;
    int selected_ = -1;
};

// 学习 on the tool window's staff page: the learning window, only from a workstation seat.
void OpenLearnSkill(Game& game, int person);

} // namespace xl
