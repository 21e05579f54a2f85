/*
 * Builds the page controllers over one shared context and data set, and connects them through
 * callbacks, so that a page can announce a change without knowing who reacts. Run wraps a handler
 * and turns its milder failures into message boxes.
 */
#include "app/main_form.h"

#include "app/version.h"
#include "base/error.h"
#include "base/messages.h"

namespace orvex {

namespace {

// The caption gets its version before any page is built.
TMainView& WithVersionCaption(TMainView& view) {
  // Appends to the caption the view already has, so it must run once per view.
  view.SetText(TControl::MainForm, view.Text(TControl::MainForm) + " " + VersionText());
  return view;
}

}  // namespace

// Members are built in the order the header declares them. Month_ and Day_ must come before
// Approximation_, and PlaneDayQuery_ before Plane_ and Weather_, since these receive references to
// them.
TMainForm::TMainForm(TMainView& view, TLocaleInfo locale, TSettings settings, THttpClient* client)
    : Context_(WithVersionCaption(view), std::move(locale), std::move(settings), client),
      Source_(Context_, Data_),
      Month_(Context_, Data_),
      Day_(Context_, Data_),
      Approximation_(Context_, Data_, Month_, Day_),
      PlaneDayQuery_(Context_, Data_, Source_),
      Plane_(Context_, Data_, Source_, PlaneDayQuery_),
      Weather_(Context_, Data_, Source_, PlaneDayQuery_),
      Generation_(Context_, Source_),
      Climate_(Context_, Data_),
      Horizon_(Context_, Data_, Source_) {
  // The callbacks hold `this`, which stays valid because the class cannot be copied.
  Source_.DataSetShown = [this] {
    Approximation_.ShowDataButtonClick();
    Weather_.QuestionChanged();
    Climate_.DataSetChanged();
    Horizon_.DataSetChanged();
  };
  Source_.QuestionChanged = [this] { Weather_.QuestionChanged(); };
  Month_.DayChosen = [this] { Approximation_.ShowDataButtonClick(); };
  if (const std::optional<std::string> problem = Context_.ReplyCacheProblem())
    Context_.View.ShowStatus(*problem);
}

TMainForm::~TMainForm() = default;

std::string CaptionText(TCaption caption, std::string_view windowTitle) {
  switch (caption) {
    case TCaption::Failure:
      return std::string(Text(TMsg::ErrorCaption));
    case TCaption::Window:
      return std::string(windowTitle);
    case TCaption::Program:
      break;
  }
  // The program's name is also the fallback for a value outside the enum.
  return ProgramName;
}

void TMainForm::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const TOrvexError& failure) {
    // A plain `throw` passes on the same exception object, with its type and caption intact.
    if (failure.Severity == TSeverity::Error) throw;
    TMainView& view = Context_.View;
    view.ShowMessage(failure.what(), CaptionText(failure.Caption, view.Text(TControl::MainForm)));
  }
}

void TMainForm::AboutMenuItemClick() { Context_.View.ShowAboutBox(); }

}  // namespace orvex
