#include "support/MensajesGuionados.h"

void TMensajesGuionados::Aviso(const QString& m1, const QString& m2, bool, const QString&,
                               const QString&) {
  mostrados.append({TMensajeMostrado::Aviso, m1, m2});
}

void TMensajesGuionados::Ayuda(const QString& mensaje, int, int) {
  mostrados.append({TMensajeMostrado::Ayuda, mensaje, QString()});
}

bool TMensajesGuionados::Confirmar(int tipo, const QString& m1, const QString& m2, bool esBotonSI) {
  const bool respuesta = respuestas.isEmpty() ? esBotonSI : respuestas.takeFirst();
  mostrados.append({TMensajeMostrado::Confirmacion, m1, m2, tipo, esBotonSI, respuesta});
  return respuesta;
}

void TMensajesGuionados::AbrirProceso(const QString& texto, bool) {
  procesoAbierto = true;
  ++procesosAbiertos;
  cancelar = false;
  textosProceso.append(texto);
}

bool TMensajesGuionados::ActualizarProceso(const QString& texto) {
  textosProceso.append(texto);
  return cancelar;
}

void TMensajesGuionados::CerrarProceso() { procesoAbierto = false; }

QStringList TMensajesGuionados::Textos() const {
  QStringList textos;
  for (const TMensajeMostrado& m : mostrados) {
    if (m.tipo == TMensajeMostrado::Proceso) continue;
    textos.append(m.linea1 + QLatin1Char('|') + m.linea2);
  }
  return textos;
}

void TMensajesGuionados::Limpiar() { *this = TMensajesGuionados(); }

TMensajesGuionados& Mensajes() {
  static TMensajesGuionados instancia;
  return instancia;
}
