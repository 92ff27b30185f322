#pragma once
// Message service for tests: records every window the program shows, in
// order, and answers the questions with the answers the test queued.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/Mensajes.h"

struct TMensajeMostrado {
  enum Tipo { Aviso, Ayuda, Confirmacion, Proceso };
  Tipo tipo = Aviso;
  QString linea1;
  QString linea2;
  int estilo = 0;        // button style of a question
  bool botonSi = false;  // answer preselected in a question
  bool respuesta = false;
};

class TMensajesGuionados final : public TServicioMensajes {
 public:
  void Aviso(const QString& m1, const QString& m2, bool verLabel, const QString& titulo,
             const QString& direccion) override;
  void Ayuda(const QString& mensaje, int ancho, int lineas) override;
  bool Confirmar(int tipo, const QString& m1, const QString& m2, bool esBotonSI) override;
  void AbrirProceso(const QString& texto, bool botonCancelar) override;
  bool ActualizarProceso(const QString& texto) override;
  void CerrarProceso() override;

  // Queue the answers of the next questions; with none queued a question
  // gets its preselected answer.
  void Responder(bool respuesta) { respuestas.append(respuesta); }
  // The progress window reports cancel from the next update on.
  void CancelarProceso() { cancelar = true; }

  // "line1|line2" of every information box and question, in order.
  QStringList Textos() const;
  void Limpiar();

  QList<TMensajeMostrado> mostrados;
  QList<bool> respuestas;
  QStringList textosProceso;  // first line, then every update
  bool procesoAbierto = false;
  int procesosAbiertos = 0;
  bool cancelar = false;
};

// The instance installed by the test main.
TMensajesGuionados& Mensajes();
