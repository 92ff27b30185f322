#pragma once
// The certification and notes screens (163 and 170): one period's
// document in the standard format (the report page filled and shown as a
// PDF or a preview) or the personalised one (a word-processor document
// made once from the template, then reopened until it is deleted). The
// two screens differ only by their description.

#include <QString>

#include "controls/Formulario.h"

class QEvent;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TDatosDocumentoCuentas;

struct TDescripcionDocumentoCuentas {
  int Pantalla = 0;
  bool Memoria = false;
  QString Titulo;
  QString Generacion, Impresion, Borrado;  // the hints of buttons 1, 2, 5
  QString TituloFormato;
  QString Abriendo;    // the message before reopening the document
  QString Pregunta;    // the question when it does not exist
  QString Construyendo;  // the progress window's title
  QString Confirmacion;  // the delete question
};

// The description of the certification (screen 163) or, with Memoria, of
// the notes (screen 170).
const TDescripcionDocumentoCuentas& DescripcionDocumentoCuentas(bool Memoria);

class TFormularioDocumentoCuentas : public TFormulario {
  Q_OBJECT

 public:
  TFormularioDocumentoCuentas(const TDescripcionDocumentoCuentas& Descripcion, QWidget* Propietario);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FormatoCuentas = nullptr;
  TEntrada* Formato = nullptr;

  int DiaEjercicio = 0, MesEjercicio = 0, AnoEjercicio = 0;
  int FechaFin = 0;
  bool Pyme = true;
  double Resultado = 0;
  int TipoEmision = 1;

  void PeriodoSalidaconCambio();
  void FormatoSalidaconCambio();
  void Barra1Funcion(int Funcion);
  void LeerDatosPeriodo();
  // The generated document: BDatos + "C" or "M" + the period code + ".DOC"
  // in the documents folder (empty when that is not a plain name).
  QString DocumentoGenerado() const;
  bool ExisteDocumentoPersonalizado() const;
  void AbrirDocumentoPersonalizado();
  bool GenerarDocumentoPersonalizado();
  void BorrarDocumentoPersonalizado();

  const TDescripcionDocumentoCuentas& Descripcion() const { return descripcion_; }

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void Estandar(int Funcion, const TDatosDocumentoCuentas& Datos);
  bool PrimerPaso = false;
  const TDescripcionDocumentoCuentas& descripcion_;
};
