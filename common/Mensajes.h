#pragma once
// The one way every part of the program speaks to the user: information
// boxes, help text, yes/no questions and the progress window.
//
// The routines below go through a service: the program installs the one
// that draws the windows, the tests install one that records what was shown
// and answers what the test set beforehand.

#include <QString>

class TServicioMensajes {
 public:
  virtual ~TServicioMensajes() = default;

  // Modal information box with one or two lines; with a link when
  // verLabel is set (caption and address of the link).
  virtual void Aviso(const QString& mensaje1, const QString& mensaje2, bool verLabel,
                     const QString& tituloLabel, const QString& direccionLabel) = 0;
  // Modal help window of free text (width in pixels and lines, 0 keeps the
  // designed size).
  virtual void Ayuda(const QString& mensaje, int ancho, int lineas) = 0;
  // Modal question with the button style tipo (0 to 4); esBotonSI
  // preselects yes. True for yes.
  virtual bool Confirmar(int tipo, const QString& mensaje1, const QString& mensaje2,
                         bool esBotonSI) = 0;

  // Progress window: not modal, one at a time.
  virtual void AbrirProceso(const QString& texto, bool botonCancelar) = 0;
  // Shows the second line; true once the user has pressed cancel.
  virtual bool ActualizarProceso(const QString& texto) = 0;
  virtual void CerrarProceso() = 0;
};

// Installs the service the routines use (not owned). With none installed
// the routines write to the error output and answer no.
void EstablecerServicioMensajes(TServicioMensajes* servicio);
TServicioMensajes* ServicioMensajes();

void AbrirMensajeProceso(const QString& Texto, bool BotonCancelar);
bool ActualizarMensajeProceso(const QString& Texto);
void CerrarMensajeProceso();
bool MensajeProcesoAbierto();

void MensajeAviso(const QString& Mensaje1, const QString& Mensaje2 = QString());
void MensajeAvisoEnlace(const QString& Mensaje1, const QString& Mensaje2,
                        const QString& Titulo, const QString& Direccion);
void MensajeAyuda(const QString& Mensaje, int Ancho, int Lineas);
bool Confirmar(const QString& Mensaje1, const QString& Mensaje2, bool EsBotonSI);
bool ConfirmarTipo(int Tipo, const QString& Mensaje1, const QString& Mensaje2, bool EsBotonSI);
