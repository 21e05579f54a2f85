// Compiled alone by ctest, once per case (ORVEX_CASE): case 0 holds calls of Msg and MsgIn as
// they should be and must compile; every other case is one call that must not.
#include "base/messages.h"

namespace orvex {

std::string Case(int status, bool daily) {
#if ORVEX_CASE == 0
  return Msg(TMsg::ServerErrorStatus, status) + Msg(TMsg::ErrorCaption) +
         (daily ? Msg(TMsg::LoadedDays, "a.xml", 3) : Msg(TMsg::LoadedMonths, "a.xml", 3)) +
         MsgIn(TLanguage::English, TMsg::ServerErrorStatusReason, status, "Not Found");
#elif ORVEX_CASE == 1  // one argument more than the text takes
  return Msg(TMsg::ServerErrorStatus, status, status);
#elif ORVEX_CASE == 2  // one fewer
  return Msg(TMsg::ServerErrorStatusReason, status);
#elif ORVEX_CASE == 3  // none where the text takes one
  return Msg(TMsg::ServerErrorStatus);
#elif ORVEX_CASE == 4  // MsgIn is checked the same way
  return MsgIn(TLanguage::English, TMsg::ErrorCaption, status);
#elif ORVEX_CASE == 5  // an id chosen at run time: whose count applies is not known
  return Msg(daily ? TMsg::LoadedDays : TMsg::LoadedMonths, "a.xml", status);
#endif
}

}  // namespace orvex
