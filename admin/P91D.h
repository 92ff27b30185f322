#pragma once
// "Otros datos" of a partner of the company: the further data of the
// partner shown on the company screen's partners page (the controls of the
// same names there), with the income-tax data shown only for natural
// persons and communities, the U.T.E. data only for a U.T.E., and the
// administrator's and representative's data greyed out for a partner who
// is neither.

#include <functional>

#include "controls/SubFormulario.h"

class QGroupBox;
class TBarra;
class TEntrada;

// A partner's deduction base just typed, checked (ComprobarBase400) and
// told: with the deduction not marked the base goes back to 0; above the
// most allowed the mark and the base are both cleared. Pantalla is the
// screen of the two fields; nothing more is done once it is gone.
void AvisarBase400(QObject* Pantalla, TEntrada* Aplicar400, TEntrada* Importe400);

class TF91D : public TSubFormulario {
  Q_OBJECT

 public:
  explicit TF91D(TFormulario* Duena = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoOtros = nullptr;
  QGroupBox* PanelUTE = nullptr;
  QGroupBox* PanelIRPF = nullptr;
  QGroupBox* PanelAdministrador = nullptr;
  QGroupBox* PanelRepresentante = nullptr;
  TEntrada* RepresentanteMenor = nullptr;
  TEntrada* PersonaJuridica = nullptr;
  TEntrada* SocioUTE = nullptr;
  TEntrada* AgrupacionUTE = nullptr;
  TEntrada* Aplicar400 = nullptr;
  TEntrada* Importe400 = nullptr;
  TEntrada* DeduccionVivienda = nullptr;
  TEntrada* AplicarEmpleo = nullptr;
  TEntrada* ImporteEmpleo = nullptr;
  TEntrada* PoderAdministrador = nullptr;
  TEntrada* CeseAdministrador = nullptr;
  TEntrada* AdministradorNoResidente = nullptr;
  TEntrada* FechaPoder = nullptr;
  TEntrada* VencimientoRepresentante = nullptr;
  TEntrada* Notaria = nullptr;

  // Run once the values are given back: the company screen saves its
  // partners.
  std::function<void()> GrabarSocios;

  // The names of the fifteen values the form mirrors.
  static const QStringList& Campos();

  void Importe400SalidaconCambio();
  void ImporteEmpleoSalidaconCambio();

 protected:
  void Cargar() override;
  void Devolver() override;
};
