#pragma once
// Screen 52 of the releases from 15.2, "Modelo 347": the annual return of
// operations with third parties on the same files as the older screen
// (header 425, parties 426, premises 427), which it shares. Keyed by year
// and kind alone (the company field is hidden and holds 1); it opens on
// the previous year's ordinary return, read at once; a new return is
// offered to be calculated from the ledger with the cash-criterion,
// reverse-charge and foreign-id rules; every save stamps its date and
// orders the parties by key and tax id from line 1; the quarters hide for
// the years before 2011, a community of owners and the cash-criterion
// lines; the notebook's pages are chosen on a strip of tab images. Its
// outputs: master buttons 5 and 6 (the paper form, for natural persons and
// the years before 2013) and the option panels "Cartas" (the letters to
// the parties), "Listado" (the draft listing of the parties) and "Fichero"
// (the agency file); each saves the return first and runs on the return
// as committed, stamping the day of its output in the stored header.

#include <QList>
#include <optional>

#include "controls/RegistroPantallas.h"
#include "tax/informative/P52.h"
#include "tax/data/informative/Fichero347.h"

class QLabel;
class TPanelBarra;

class TFModelo347 : public TF52, public TPantallaConAnos {
  Q_OBJECT

 public:
  explicit TFModelo347(QWidget* Propietario = nullptr);
  ~TFModelo347() override;

  // Always 1: the return belongs to the company whose database holds it.
  TEntrada* Empresa = nullptr;
  TEntrada* Grabado = nullptr;  // GRA347, the date of the last save
  TEntrada* NIFIntracomunitario = nullptr;
  TEntrada* ImporteCaja = nullptr;
  TEntrada* IVACaja = nullptr;
  TEntrada* SujetoPasivo = nullptr;
  TEntrada* RegimenAduanero = nullptr;
  TPanelBarra* PanelCartas = nullptr;
  TPanelBarra* PanelListado = nullptr;
  TPanelBarra* PanelFichero = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;

  const int NumeroModelo = 347;

  // Hides the quarterly fields of both amount rows, or shows them.
  void MostrarTrimestres(bool Ocultar);
  void ActualizarPestanas();
  void ClickenPestana(int Pagina);
  void IVACajaChange();
  void Barra2Nuevo();

  void EjercicioSalidaconCambio() override;
  void HabilitarTrimestres() override;
  void Barra1DespuesdeLeer() override;
  void Barra1AntesdeGrabar(bool& NoGrabar) override;
  void Barra2DespuesdeLeer() override;
  void CampoProvinciaSalidaconCambio() override;
  void CalcularModelo347() override;

  // Master buttons 5 and 6 (the paper form) and the listing outputs 21 to
  // 25; the other functions of the older screen are not offered here.
  void Barra1Funcion(int Funcion) override;
  // "Datos 347": the return saved first, then its party lines to the
  // output Salida (21 to 25) titled with the year and the company.
  void ListarDeclarados(int Salida) override;
  void PanelCartasChequear(bool& NoSeguir);
  void PanelCartasBotonPulsado();
  void PanelListadoChequear(bool& NoSeguir);
  void PanelFicheroChequear(bool& NoSeguir);
  // QueGenerar := Salida (1 printer form, 2 PDF form, 3 agency file) around
  // the save; once committed, GenerarFichero347 with the request taken
  // inside the save, once it has left the field being typed. False when
  // the save did not happen.
  bool GrabarYGenerar(int Salida);
  // The output's request from the screen's key and header.
  TPeticionFichero347 PeticionFichero347(int Salida) const;
  // The output of the return as saved, and the day it stands (or 0) in the
  // stored header's FECFIC or FECLIS.
  void GenerarFichero347(const TPeticionFichero347& Peticion);
  // The letters of the saved return: line Linea's, or every line's for 0.
  void ImprimirCartasContabilidad(int Linea);

  // A community of owners (company type 8) declares no quarters.
  static bool ComPropietarios();

 protected:
  void PrimeraVez() override;

 private:
  // The output's request as the save found the screen (Barra1AntesdeGrabar),
  // during GrabarYGenerar.
  std::optional<TPeticionFichero347> PeticionGrabacion;
  // The quarters hide for the years before 2011 and a community of owners;
  // ConCaja adds the line's cash-criterion mark.
  bool TrimestresOcultos(bool ConCaja) const;
};
