// Registers the stock controls with the class registry so that form files can create them.
#pragma once

void RegisterStockControls();
