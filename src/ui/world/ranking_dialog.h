#pragma once
// fGMToutatuRank, 达成时间列表: the six achievement-time records with company, game time and date.

#include "ui/modal_dialog.h"
#include "world/ranking.h"

namespace xl::ui {

class RankingDialog : public ModalDialog {
    Q_OBJECT
public:
    RankingDialog(Game& game, RankingWindow& model, QWidget* parent = nullptr);
};

} // namespace xl::ui
