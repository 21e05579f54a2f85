#pragma once
#include <optional>

#include "app/data_set_state.h"
#include "app/page_context.h"
#include "app/source_controller.h"
#include "views/sun_path_views.h"

namespace orvex {

// The page "Horizont": the user's horizon (the whole horizon as heights, or obstructions laid
// over the terrain horizon of the position), the sun-path diagram of the position with both,
// and the profile every download asks with from then on.
class THorizonController {
 public:
  THorizonController(TPageContext& context, TDataSetState& data, TSourceController& source);

  // Reads the editor (bad input refused naming the entry, before any request), asks the terrain
  // horizon of the position, keeps the profile for the downloads and draws the diagram.
  void ShowHorizonButtonClick();
  // Back to the terrain horizon of the service: the editor emptied, downloads without a profile.
  void ClearHorizonButtonClick();
  // A data set on screen (a download or a project): its horizon into the editor and the note.
  void DataSetChanged();

  // The diagram on the page; nullopt while none is drawn.
  const std::optional<TSunPathChart>& Shown() const { return Shown_; }

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
  std::optional<TSunPathChart> Shown_;
  // What the diagram was drawn for, so that clearing the profile can draw it again.
  float ShownLatitude_ = 0;
  THorizonProfile ShownTerrain_;
  // The profile the editor's text gave last; another one in use came from a project.
  THorizonProfile EditorProfile_;

  void ShowNote();
};

}  // namespace orvex
