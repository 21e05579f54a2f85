/*
 * Turns the text of the horizon editor into the profile that downloads use, and draws it with the
 * terrain horizon on the sun-path diagram. The profile in use is Data_.UserHorizon, which a loaded
 * project can change as well. EditorProfile_ remembers what the editor last stood for, and
 * comparing the two tells whether the editor must be rewritten. The last latitude and terrain are
 * kept so that clearing can redraw without a request.
 */
#include "app/horizon_controller.h"

#include <algorithm>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "pvgis/query.h"
#include "pvgis/terrain_horizon.h"

namespace orvex {

THorizonController::THorizonController(TPageContext& context, TDataSetState& data,
                                       TSourceController& source)
    : Context_(context), View_(context.View), Data_(data), Source_(source) {
  ShowNote();
}

void THorizonController::ShowNote() {
  const THorizonProfile& profile = Data_.UserHorizon;
  if (!profile.IsSet()) {
    View_.SetText(TControl::HorizonNote, Text(TMsg::HorizonNoteTerrain));
    return;
  }
  const float highest = *std::max_element(profile.Heights.begin(), profile.Heights.end());
  View_.SetText(TControl::HorizonNote, Msg(TMsg::HorizonNoteProfile, profile.Heights.size(),
                                           FormatFixed(highest, 1, Context_.Separator())));
}

// Text is checked first, then the position, then the terrain is requested; Data_ and the diagram
// change only after all three succeed. Both fields may be empty: the profile is then unset and the
// diagram shows the terrain.
void THorizonController::ShowHorizonButtonClick() {
  const std::string heights(TrimBlanks(View_.Text(TControl::HorizonHeights)));
  const std::string obstructions(TrimBlanks(View_.Text(TControl::Obstructions)));
  THorizonInput input;
  if (!heights.empty() && !obstructions.empty())
    throw TOrvexError(std::string(Text(TMsg::HorizonBothGiven)));
  View_.SetInvalid(TControl::HorizonHeights, false);
  View_.SetInvalid(TControl::Obstructions, false);
  // At most one field has text here, so a parse failure can only belong to this one.
  const TControl edit = heights.empty() ? TControl::Obstructions : TControl::HorizonHeights;
  try {
    if (!heights.empty()) input.Heights = ParseHorizonHeights(heights);
    if (!obstructions.empty()) input.Obstructions = ParseObstructions(obstructions);
  } catch (const TOrvexError&) {
    View_.SetInvalid(edit, true);
    View_.Focus(edit);
    // Thrown on after the field is marked, so that the caller still shows the message.
    throw;
  }
  Source_.ReadPosition();
  const float latitude = Source_.Position().Latitude().ToDecimal();
  const float longitude = Source_.Position().Longitude().ToDecimal();
  const std::optional<THorizonProfile> terrain = QueryTerrainHorizon(
      Context_.PVGISServiceRoot(), latitude, longitude,
      Context_.ProgressTransfer(std::string(Text(TMsg::DownloadingTerrainHorizon))));
  if (!terrain) return;  // cancelled: the profile in use stays
  // Obstructions need the terrain under them, while given heights are the whole horizon and
  // replace it.
  Data_.UserHorizon =
      input.Obstructions.empty() ? input.Heights : CombineHorizon(*terrain, input.Obstructions);
  // Keeping both equal lets DataSetChanged see that the next download used the editor's own
  // profile, and leave the typed text alone.
  EditorProfile_ = Data_.UserHorizon;
  ShownLatitude_ = latitude;
  ShownTerrain_ = *terrain;
  Shown_ = FillSunPathChart(latitude, *terrain, Data_.UserHorizon);
  View_.ShowSunPath(TControl::Chart7, *Shown_);
  ShowNote();
}

void THorizonController::ClearHorizonButtonClick() {
  Data_.UserHorizon = {};
  View_.SetText(TControl::HorizonHeights, "");
  View_.SetText(TControl::Obstructions, "");
  View_.SetInvalid(TControl::HorizonHeights, false);
  View_.SetInvalid(TControl::Obstructions, false);
  // Emptied together with UserHorizon, so that the next DataSetChanged finds no difference.
  EditorProfile_ = {};
  // Without a diagram there is no latitude or terrain to draw from, so nothing is drawn.
  if (Shown_) {
    // The terrain stays drawn; only the user's line and what it hid go.
    Shown_ = FillSunPathChart(ShownLatitude_, ShownTerrain_, {});
    View_.ShowSunPath(TControl::Chart7, *Shown_);
  }
  ShowNote();
}

void THorizonController::DataSetChanged() {
  // A project brings the profile its set was asked with, and the downloads go on with it: the
  // editor shows it as the whole horizon. A download with the editor's own profile leaves the
  // editor (and its obstructions) as the user typed it.
  if (Data_.UserHorizon != EditorProfile_) {
    EditorProfile_ = Data_.UserHorizon;
    View_.SetText(TControl::HorizonHeights, HorizonHeightsText(Data_.UserHorizon));
    View_.SetText(TControl::Obstructions, "");
  }
  ShowNote();
}

}  // namespace orvex
