#include "app/databases.h"

namespace orvex {

int FindDatabase(std::string_view name) {
  for (size_t i = 0; i < Databases.size(); ++i)
    if (Databases[i].Name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace orvex
