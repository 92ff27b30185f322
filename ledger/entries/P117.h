#pragma once
// Screen 117, "Entrada de Asientos por Tesorería (nuevo formato)": the
// movements of one bank or cash subaccount as a treasury document (header
// in file 30, lines in file 31), each line posted as a journal entry of two
// lines when the document is saved (accounting/Tesoreria.h). The lines can
// be filled from a bank statement file in the Norma 43 layout
// (accounting/ExtractoNorma43.h).

#include <QString>
#include <functional>

#include "app/FicherosGD.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/entries/CabeceraPantalla.h"

class QWidget;
struct TExtractoNorma43;
struct TMovimientoExtracto;

class TF117 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF117(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Numero = nullptr;
  TEntradaConsulta* CuentaPrincipal = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* NombreFichero = nullptr;
  QToolButton* BotonAbrir = nullptr;

  TBarra* Barra2 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* NumeroDetalle = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* SerieDetalle = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Fecha = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* Concepto = nullptr;
  TEntrada* Ingreso = nullptr;
  TEntrada* Cargo = nullptr;
  TEntrada* Saldo = nullptr;
  QWidget* PanelAnalitica = nullptr;
  TEntradaConsulta* GrupoExplotacion = nullptr;
  TEntradaConsulta* SubgrupoExplotacion = nullptr;
  TEntradaConsulta* TablaReparto = nullptr;
  QWidget* PanelObras = nullptr;
  TEntrada* SociedadObras = nullptr;
  TEntrada* Obra = nullptr;
  TEntrada* Capitulo = nullptr;
  TEntrada* Subcapitulo = nullptr;
  TEntrada* TablaObras = nullptr;
  TTabla* Tabla1 = nullptr;

  int FechaInicio = 0;
  int FechaFinal = 0;
  int FicheroSubcuentas = 5;
  int FechaAnterior = 0;
  QString CuentaAnterior;
  QString ConceptoAnterior;
  QString SerieAnterior;
  // The series of the document as it was read.
  QString SerieLeida;
  // The document being saved was new when the save began.
  bool DocumentoNuevo = false;
  bool Renumerado = false;

  // Working fields of the statement import.
  int FechaOperacion = 0;
  bool Debe = false;
  double Importe = 0.0;
  QString Descripcion;
  int NumeroLinea = 0;
  // The open-file dialog of BotonAbrir (tests script it); empty when
  // cancelled.
  std::function<QString()> DialogoAbrir;

  void EjercicioSalidaconCambio();
  void SerieSalidaconCambio();
  void FechaSalidaconCambio();
  void ConceptoSalidaconCambio();
  void SubcuentaSalidaconCambio();
  void CargoExit();
  void Barra1Funcion(int Funcion);
  void Barra1Nuevo();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1DespuesdeLeer();
  void Barra2Nuevo();
  void Barra2DespuesdeBorrar();
  void NombreFicheroSalidaconCambio();
  void BotonAbrirClick();
  // 0 nothing to confirm, 1 confirmed after a warning, 2 declined.
  int ComprobarFicheroExtracto(const TExtractoNorma43& Extracto);
  void ImportarFicheroExtracto(const TExtractoNorma43& Extracto);
  void LeerRegistroExtracto(const TMovimientoExtracto& Movimiento);
  void GrabarMovimientoExtracto();
  // The next journal document number of a new line.
  int SiguienteDocumento();

  // ---- The attached document (P117Documento.cpp) ----
  // With digitisation of treasury documents, a viewer right of the entry
  // panel for one document of the treasury document, kept in the document
  // store as <BD>_CON_204_TESORERIA_<period>_0_<number> in the period's
  // folder, edited on a temporary copy and stored or deleted with the
  // treasury document.
  bool ParametrosGD = false;
  QWidget* PanelDocumento = nullptr;
  TBarra* Barra7 = nullptr;
  // The viewer bar Barra7 with its viewer and the treasury document's
  // document.
  TDocumentoAdjunto Adjunto;
  int Alto = 0;
  int Ancho = 0;
  QString NombreDocumentoTesoreria() const;
  void LeerDocumentoTesoreria();

 protected:
  void showEvent(QShowEvent* Evento) override;
  void PrimeraVez() override;

 private:
  void FormActivate();
  bool ValidarPeriodo();
  bool ComprobarFechaBanco(int Fecha);
  void NuevaLinea();
  int LineasDocumento() const;
  void VaciarFichero();
  void CrearPanelDocumento();
  void ActivarPanelDocumento();
  void GrabarDocumentoTesoreria();
  void BorrarDocumentoTesoreria();
};
