/*
 * Refuses unsuitable input files with a message for the user before their contents are read into
 * memory.
 */
#include "base/input_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {

void CheckInputFile(const std::string& path, TInputFileKind kind, std::uintmax_t maxBytes) {
  const bool project = kind == TInputFileKind::Project;
  // With an error code, a missing path raises no filesystem exception and ends in the
  // FileNotOpened message below.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw TOrvexError(Msg(TMsg::FileNotOpened, path));
  if (!std::filesystem::is_regular_file(status))
    throw TOrvexError(project ? Msg(TMsg::ProjectNotRegular, path)
                              : Msg(TMsg::CliInputNotRegular, path));
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be determined is no refusal. The shift rounds down to whole MiB: 5,500,000
  // bytes are reported as 5.
  if (!error && size > maxBytes)
    throw TOrvexError(project ? Msg(TMsg::ProjectTooLarge, size >> 20, maxBytes >> 20, path)
                              : Msg(TMsg::CliInputTooLarge, size >> 20, maxBytes >> 20, path));
}

std::string ReadInputFile(const std::string& path, TInputFileKind kind, std::uintmax_t maxBytes) {
  CheckInputFile(path, kind, maxBytes);
  std::ifstream in(path, std::ios::binary);
  // Opening can still fail after the check, for instance without read permission.
  if (!in) throw TOrvexError(Msg(TMsg::FileNotOpened, path));
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace orvex
