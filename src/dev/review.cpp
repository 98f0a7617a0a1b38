/*
 * Runs the magazine review of the newest title. reviewValue turns the title's four points, its
 * appeal and its theme's popularity into one value; scoreRange maps that value to a band of
 * scores; moodOf and reviewComments pick the picture and the comment for a drawn score.
 * openReviewWindow clears the review fields of GameState and hands a ReviewWindow to Ask. Each
 * tick of that window advances GameState.reviewTick, scores one reviewer every 20 ticks from tick
 * 20 to 80, and gives the verdict at tick 90. From a total of 32 up, the verdict marks the title
 * and opens HallOfFameWindow.
 */
#include "dev/review.h"

#include "core/messages.h"
#include "dev/project_setup.h"

#include <algorithm>

namespace xl {

namespace {

constexpr int kFirstMoodTick = 10;  // moods show at 10, 30, 50, 70
constexpr int kFirstScoreTick = 20; // scores at 20, 40, 60, 80
// Spacing between reviewers: with kReviewers at 4, the last score falls at 20 + 20 × 3 = 80,
// before the verdict at 90.
constexpr int kReviewerTicks = 20;
constexpr int kVerdictTick = 90;
// reviewScores is cleared to this value, but total reads only the first reviewDone slots, so a
// cleared slot is never summed.
constexpr int kUnscored = 0;

std::string totalText(int total) {
    return "合计点数" + std::to_string(total) + "点";
}

} // namespace

// A theme index outside the table counts as popularity 0, which leaves the weight at 0.7. Example:
// points 30 + 25 + 20 + 25 = 100, appeal 2 and popularity 5 give 100 × 2 × 1.2 = 240.
double reviewValue(const GameState& s, const GameTitle& t) {
    const double popularity = t.theme >= 0 && t.theme < s.themes.count ? s.themes[t.theme].popularity : 0;
    return (t.fun + t.originality + t.graphics + t.music) * t.appeal * (0.7 + popularity / 10);
}

// Each band spans three scores. From 400 up, the band also depends on whether appeal is at least
// 2. Example: a value of 240 falls under 250 and gives {3, 5}.
ScoreRange scoreRange(double v, double appeal) {
    const bool appealing = appeal >= 2;
    if (v < 130) return {1, 3};
    if (v < 200) return {2, 4};
    if (v < 250) return {3, 5};
    if (v < 300) return {4, 6};
    if (v < 350) return {5, 7};
    if (v < 400) return {6, 8};
    if (v < 450) return appealing ? ScoreRange{7, 9} : ScoreRange{7, 8};
    if (v < 800) return appealing ? ScoreRange{7, 9} : ScoreRange{8, 9};
    return appealing ? ScoreRange{7, 10} : ScoreRange{8, 10};
}

// Scores go in pairs: 1–2 give 0, 3–4 give 1, 5–6 give 2 and 7–8 give 3. A 10 gives 4. Zero or
// less also gives 0.
int moodOf(int score) {
    if (score <= 2) return 0;
    if (score <= 4) return 1;
    if (score <= 6) return 2;
    if (score <= 8) return 3;
    return score == 9 ? -1 : 4;
}

// The lists follow the same score bands as moodOf. g, t and c are spliced in as genre, theme and
// company names, and an empty name leaves a gap in the sentence. Every list is non-empty, so
// score() never draws from an empty range.
std::vector<std::string> reviewComments(int score, const std::string& g, const std::string& t,
                                        const std::string& c) {
    if (score <= 2)
        return {
            "想了很久终于知道该怎么评论了，这是款很差劲的游戏。虽然也许不是制作人的本意，不过还是不要买这款游"
            "戏吧。",
            "最差劲的游戏。" + g + "类型的" + t + "游戏，但是没能把特色体现出来。这个我不会购买的。",
            "稍微玩了一会，很无聊的一款游戏。如果不是工作需要，我才不会玩这款游戏呢。画面也很差劲。",
            "制作这款游戏的开发者真的很厉害。我一直很反感‘屎’这个字，不过用在这款游戏上正合适。",
            "只看了下外包装就失去兴趣了，不过因为是工作所以勉强玩了下。没有什么感想。",
            "你知道有一个游戏评选吗？这款游戏可以获选恶评奖！",
            "本世纪最糟糕的游戏终于诞生了。如果非要评论一下的话……如果一起购买了很多游戏，还是去享受其他的游戏"
            "吧！",
            "很失望。" + g +
                "这游戏完全没有体现出特性。操作性很差，本想阅读一下说明书，可说明书也一塌糊涂。这东西不会畅销"
                "的。",
            "有趣、充满恶趣味。这款游戏可以考虑重头再制作一次。",
        };
    if (score <= 4)
        return {
            "就游戏本身而言还算可以，不过现在喜欢这种类型游戏的人已经不多了吧。",
            "整体表现还算可以，但是系统太简单，玩多了会有厌烦感。再稍微强化一下吧！",
            "游戏系统、画面等还不错，但游戏平衡性太差。除非是超级游戏达人，否则估计不会去玩这款游戏的。",
            "游戏的内容是" + t + "，主角却是什么内阁总理……真是乱七八糟。操作性也不好，不如全部推翻重作。",
            "画面上有很多闪烁发光的东西，太晃眼，看不清周围。而且游戏平衡性也很差。其他方面基本上还不错，可惜"
            "啊！",
            "这家会社技术的积累不够充足，制作者的意图完全没有体现出来。",
            "有错误，而且在游戏中很致命。游戏的平衡性也不尽人意。不过音乐还算合我口味。",
            "我觉得算是非常有趣的一款游戏，但是我不会去买。" + t +
                "的特点有必要再多研究一下。期待下次的作品。",
        };
    if (score <= 6)
        return {
            "就游戏本身而言还算可以，不过现在喜欢这种类型游戏的人已经不多了吧。",
            g + "配" + t + "是正确的。游戏内容和主题很相称，但实际玩起来，感觉有点太单调了。",
            "游戏内容很容易上手，还不错。但是太简单了，很快就腻味了。如果能增加一些对战等要素的话，就更好了"
            "。",
            "虽然总体来说还行，但依然有提升的空间。如果能稍微提高一点独创性就更好了。",
            "我喜欢这款游戏。虽然画面的素质看起来有些低……但游戏本身还是很有趣的。",
            "制作者自己看起来很满意，希望也能被用户所接受。总之并不算差。",
            "和前作一样有趣，但是和前作相比变化不大，有点雷同，感觉有些厌倦。",
            "不亚于超一流软件的精致作品。如果能设计的更容易上手些就更好了。",
            "这款游戏的类型很新颖，并且感觉在图像方面投入了很大精力。游戏系统也不错。",
            t + "很符合我的兴趣，这款游戏玩起来很愉快。游戏整体感觉还不错。期待能有更进一步的提升。",
            "长久以来很常见的游戏类型，感觉没有什么大的进化。" + g +
                "类型被游戏的内容所支配，总体构架很乱，有点无聊。",
        };
    if (score <= 8)
        return {
            "这种类型的游戏我也挺喜欢。但是对于初学者来说有点难以上手，如果能提供些教学模式就更好了。",
            g + "配" + t +
                "很棒。游戏的平衡性很到位，我相信大家都会这么认为。如果系统再稍微容易上手些就更好了。",
            "真有趣。为这种类型的游戏而排队抢购，是很值得的。画面也很赞！",
            "我觉得整体感觉相当的优秀。但是遗憾的是，独创性方面稍稍有点儿不足。",
            "这个很有趣。" + g + "是我很喜欢的类型，不知道大家会不会也一样喜欢呢？",
            "内容是" + t + "，玩到现在我都没笑过一次。希望在这个方面继续努力。",
            "不由自主的与主人公的情感产生了共鸣。音乐很宏伟，游戏世界也很庞大。我觉得界面上可以再花些精力。",
            "非常正统的" + g + "，到目前为止都很有趣……而且剧情发展也很出人预料。更加期待完成度进一步的提升。",
            "非常有攻略性的游戏系统。剧本很宏大，感觉很棒。不过操作性的提升将会成为以后的主要课题。",
        };
    if (score == 9)
        return {
            "相当出色的游戏！如果这都没能获得巨大的成功就太没天理了。我在考虑也许该自费购买该游戏。",
            "虽然很简单，但是游戏的表现力很出色，并且这种类型的游戏并不常见。能否入选殿堂呢……？",
            "该游戏不管是１人玩还是对战都非常有趣。而且通关以后趣味性还会倍增！",
            "做了这么长时间的游戏记者，能在发售前玩到如此出色游戏，真是太感动了！",
            "写这个评论的时候，我正玩着呢。真是款有趣的游戏！不愧是" + c + "！有潜力。",
            c + "真是天才！我觉得这位社长真是太棒了。希望今后还能制作出如此出色的游戏！",
            "如果不想被欺骗的话，请购买这款游戏。该会社已经开发了那么多游戏了，难度你没听说过！？",
            c + "是世界上最有前途的游戏会社！能生活在这个时代真是好啊。",
        };
    return {
        "太优秀了。我写互动调查已经有很长时间了，但是都没有比这一刻更让我感动。",
        "明天是我的婚礼，但是为了玩这款游戏，我宁愿取消婚礼！",
        "太令人激动了！我已经失去理智，我想为这款游戏高声欢呼，这游戏好玩了。",
        "众所期盼的游戏终于发售了。" + c +
            "的集大成之作。很多内容无法用言语写下来，总之赶快去购买亲身体验吧！",
        "当我写这篇稿子的时候，依然无法控制住自己的喜悦。这款作品倾注了开发者巨大的心血。这是一部完美和谐之作"
        "。",
    };
}

// title_ becomes −1 when there are no titles. tick then does nothing, and openReviewWindow returns
// before showing the window. The digits start at 1 before their first roll, and mood −1 keeps each
// reviewer's own picture until it is scored.
ReviewWindow::ReviewWindow(Game& game) : game_(game) {
    const GameState& s = game.state;
    title_ = s.titles.count - 1;
    shown_.fill(1);
    mood_.fill(-1);
}

// Reviewers are scored in order 0 to 3, so reviewDone is both the number scored and the index of
// the first unscored reviewer.
bool ReviewWindow::scored(int reviewer) const {
    return reviewer < game_.state.reviewDone;
}

// Example: reviewer 2 shows its mood once reviewTick passes 10 + 20 × 2 = 50, that is from tick
// 51.
bool ReviewWindow::moodShown(int reviewer) const {
    return game_.state.reviewTick > kFirstMoodTick + kReviewerTicks * reviewer;
}

int ReviewWindow::total() const {
    int sum = 0;
    // The kReviewers bound keeps the loop inside reviewScores even if reviewDone were larger.
    for (int r = 0; r < game_.state.reviewDone && r < kReviewers; ++r)
        sum += game_.state.reviewScores[static_cast<std::size_t>(r)];
    return sum;
}

void ReviewWindow::tick() {
    // The verdict speaks in windows of its own; the timer goes on ticking behind them.
    if (running_ || title_ < 0) return;
    // While this call runs, a nested call from a window opened by the verdict returns at once.
    // Without this guard, the same reviewTick could score a reviewer or give the verdict twice.
    running_ = true;
    GameState& s = game_.state;
    // k is read before the increment, so the first call handles tick 0.
    const int k = s.reviewTick;
    // Example: k = 60 gives (60 − 20) % 20 == 0 and scores reviewer (60 − 20) / 20 = 2. The bound
    // at 80 keeps k = 100 from asking for a fifth reviewer.
    if (k >= kFirstScoreTick && k <= kFirstScoreTick + kReviewerTicks * (kReviewers - 1) &&
        (k - kFirstScoreTick) % kReviewerTicks == 0)
        score((k - kFirstScoreTick) / kReviewerTicks);
    if (k == kVerdictTick) giveVerdict();
    // After tick 90 the counter keeps rising but matches nothing, so the verdict is given once.
    s.reviewTick += 1;
    // The roll runs after score() on the same tick. The reviewer just scored is already below
    // reviewDone, so it keeps its score while the others show a fresh digit from 1 to 10.
    for (int r = s.reviewDone; r < kReviewers; ++r)
        shown_[static_cast<std::size_t>(r)] = game_.rng.below(10) + 1;
    running_ = false;
}

void ReviewWindow::score(int reviewer) {
    GameState& s = game_.state;
    const GameTitle& t = s.titles[title_];
    const ScoreRange range = scoreRange(reviewValue(s, t), t.appeal);
    // Example: band {3, 5} draws below(3), which is 0 to 2, and yields 3 to 5. std::min keeps the
    // score at most 10.
    const int score = std::min(10, range.low + game_.rng.below(range.high - range.low + 1));
    const auto i = static_cast<std::size_t>(reviewer);
    s.reviewScores[i] = score;
    // Setting reviewDone rather than incrementing it keeps it tied to the reviewer index that tick
    // computed.
    s.reviewDone = reviewer + 1;
    shown_[i] = score;
    mood_[i] = moodOf(score);
    // A genre or theme outside its table leaves an empty name, which reviewComments splices in as
    // it is.
    const std::string genre = t.genre >= 0 && t.genre < s.genres.count ? s.genres[t.genre].name : "";
    const std::string theme = t.theme >= 0 && t.theme < s.themes.count ? s.themes[t.theme].name : "";
    const std::vector<std::string> texts = reviewComments(score, genre, theme, s.company.companyName);
    // The comment is drawn uniformly from the band's list and kept for the window to show.
    comments_[i] = texts[static_cast<std::size_t>(game_.rng.below(static_cast<int>(texts.size())))];
}

void ReviewWindow::giveVerdict() {
    GameState& s = game_.state;
    const GameTitle& t = s.titles[title_];
    const int sum = total();
    // Example: 7 + 8 + 9 + 8 = 32 enters the hall of fame. Totals from 24 to 31, from 12 to 23 and
    // below 12 each get their own line.
    if (sum >= kHallOfFameTotal) {
        SecretarySays(game_, totalText(sum) + "被选入Famio通杂志的殿堂了！这款游戏想不大卖都很难了。");
        // The caller reads this flag once the window has closed.
        s.enteredHallOfFame = 1;
        openHallOfFameWindow(game_);
        SecretarySays(game_, "因为入选了殿堂，所以这款游戏可以开发续作了。");
    } else if (sum >= 24) {
        SecretarySays(game_, totalText(sum) + "。得分非常高，看来会很畅销。");
    } else if (sum >= 12) {
        SecretarySays(game_, totalText(sum) + "。得分有一点低，下一款游戏继续加油吧！");
    } else {
        SecretarySays(game_, totalText(sum) + "……但这只是杂志的评价，说不定市场反响会不错……");
    }
    // This line comes after the verdict line, so a sequel that misses the hall of fame is told
    // both.
    if (sum < kHallOfFameTotal && t.kind == kSequel)
        SecretarySays(game_, "没有入选殿堂，《" + t.seriesName + "》系列无法再开发续作了。");
    // Until this flag is set, canClose keeps the window open.
    verdictGiven_ = true;
}

void openReviewWindow(Game& game) {
    GameState& s = game.state;
    // These fields are reset before the window is built, because the window reads reviewTick and
    // reviewDone straight from the state. The window lives on the stack only for the length of
    // Ask.
    s.reviewTick = 0;
    s.reviewDone = 0;
    s.reviewScores.fill(kUnscored);
    s.enteredHallOfFame = 0;
    ReviewWindow window(game);
    // With no titles the state stays reset and no window opens.
    if (window.title() < 0) return;
    Ask(game, Request{.window = WindowId::Review, .caption = "游戏新作互动调查", .model = &window});
}

void HallOfFameWindow::tick() {
    // frame_ runs 1 to 5. Picture 0 takes over at frame 3, and picture 1 at frame 5, where the
    // count restarts. Picture 1 therefore shows for three ticks and picture 0 for two, a 500 ms
    // cycle at 100 ms a tick.
    frame_ += 1;
    if (frame_ == 3) picture_ = 0;
    if (frame_ >= 5) {
        picture_ = 1;
        frame_ = 0;
    }
}

void openHallOfFameWindow(Game& game) {
    // The count rises before the window opens, so it is counted whatever happens in the window.
    game.state.company.hallOfFameCount += 1;
    HallOfFameWindow window;
    Ask(game, Request{.window = WindowId::HallOfFame,
                      .caption = "恭喜！！",
                      .text = "游戏软件被评选入殿堂了。",
                      .model = &window});
}

} // namespace xl
