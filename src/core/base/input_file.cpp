#include "base/input_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/error.h"

namespace orvex {

void CheckInputFile(const std::string& path, const TInputFileKind& kind) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw TOrvexError(Msg(TMsg::FileNotOpened, path));
  if (!std::filesystem::is_regular_file(status)) throw TOrvexError(Msg(kind.NotRegular, path));
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kind.MaxBytes)
    throw TOrvexError(Msg(kind.TooLarge, size >> 20, kind.MaxBytes >> 20, path));
}

std::string ReadInputFile(const std::string& path, const TInputFileKind& kind) {
  CheckInputFile(path, kind);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TOrvexError(Msg(TMsg::FileNotOpened, path));
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace orvex
