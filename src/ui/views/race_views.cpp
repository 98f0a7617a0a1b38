// The racecourse and its result window.

#include "ui/amuse/race_payout_dialog.h"
#include "ui/amuse/racecourse_dialog.h"
#include "ui/window_views.h"

namespace xl::ui {

void addRaceViews(ViewList& views) {
    views.push_back(modalOf<RacecourseDialog, RacecourseWindow>(WindowId::Racecourse));
    views.push_back(modalOf<RacePayoutDialog, RacePayoutWindow>(WindowId::RacePayout));
}

} // namespace xl::ui
