/*
 * Turns a handler's exception into a warning and a false result.
 */
#include "controls/EjecutarManejador.h"

#include <exception>

#include "common/Errores.h"
#include "common/Mensajes.h"
#include "platform/db/ConjuntoDatos.h"

bool EjecutarManejador(const std::function<void()>& Manejador) {
  try {
    // An empty Manejador throws std::bad_function_call, which the std::exception branch reports.
    Manejador();
    return true;
  } catch (const ErrorPrograma& Error) {
    MensajeAviso(Error.Mensaje());
  } catch (const EDatabaseError& Error) {
    MensajeAviso(Error.Mensaje);
  } catch (const std::exception& Error) {
    MensajeAviso(QString::fromLocal8Bit(Error.what()));
  }
  return false;
}
