#pragma once

namespace Localizar {
// Adds the tables the lookups list to the column catalogue.
void registrar();
} // namespace Localizar
