#pragma once
// Screen 159, "Generación de Libros Electrónicos Oficiales": the official
// books of one period, the journal and the inventory and annual accounts
// book, on paper (every ticked part joined into one document shown in
// the viewer) or electronic (one file per book in the chosen folder, for
// the companies register).

#include <QString>

#include "controls/Formulario.h"
#include "filing/data/GeneracionLibros.h"

class QEvent;
class QGroupBox;
class QLabel;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TRuta;

class TF159 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF159(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Formato = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* FormatoPapel = nullptr;
  TRuta* RutaLibros = nullptr;
  QGroupBox* GrupoLibros = nullptr;
  TEntrada* Renumerar = nullptr;
  TEntrada* PortadaGeneral = nullptr;
  QLabel* LabelDiario = nullptr;
  TEntrada* NumeroDiario = nullptr;
  TEntrada* PortadaDiario = nullptr;
  TEntrada* ResumenDiario = nullptr;
  TEntrada* DiarioDetallado = nullptr;
  TEntrada* DiarioResumido = nullptr;
  TEntrada* Nivel = nullptr;
  QLabel* LabelInventario = nullptr;
  TEntrada* NumeroInventario = nullptr;
  TEntrada* PortadaInventario = nullptr;
  TEntrada* BalanceSumasySaldos = nullptr;
  TEntrada* NivelSumasySaldos = nullptr;
  TEntrada* BalancesTrimestrales = nullptr;
  TEntrada* BalanceSituacion = nullptr;
  TEntrada* PerdidasyGanancias = nullptr;
  TEntrada* CambiosPatrimonio = nullptr;
  TEntrada* FlujosEfectivo = nullptr;
  TEntrada* ResumenInventario = nullptr;
  QLabel* LabelCerrado = nullptr;
  QLabel* LabelBalance = nullptr;
  QLabel* LabelPyg = nullptr;
  QLabel* LabelPatrimonio = nullptr;
  QLabel* LabelFlujos = nullptr;

  // The run's state; the fields are copied in when it runs.
  TLibrosOficiales Libros;
  // The year-end entries of the period record.
  QString SerieApertura, SerieExistencias, Serie8y9, SeriePyG, SerieCierre;
  int DocumentoApertura = 0, DocumentoExistencias = 0, Documento8y9 = 0, DocumentoPyG = 0, DocumentoCierre = 0;

  void FormatoPapelSalidaconCambio();
  void DiarioDetalladoChange();
  void DiarioResumidoChange();
  void RutaLibrosSalidaconCambio();
  void LeerDatosEjercicio();
  void AjustarFlujosEfectivo();
  bool DocumentoGrabado(int Documento) const;
  void Barra1Funcion(int Funcion);
  // The screen's fields into Libros.
  void TomarCampos();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  bool PrimerPaso = false;
};
