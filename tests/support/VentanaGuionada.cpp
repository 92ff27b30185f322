#include "support/VentanaGuionada.h"
