// The stock objects every DC starts with and GetStockObject hands out.
#pragma once

namespace gdi {

void createStockObjects();

} // namespace gdi
