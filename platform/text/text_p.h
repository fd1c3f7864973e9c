// Between the text service and the panel, which installs the translations.
#pragma once

namespace kesto::text {
// Texts translated from now on are looked up again.
void translationsChanged();
} // namespace kesto::text
