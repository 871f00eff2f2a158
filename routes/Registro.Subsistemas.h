#pragma once

// Hands the core what every subsystem provides (routes, services, screens);
// the program and the tests call it once at start.
namespace Subsistemas {
void registrar();
}
