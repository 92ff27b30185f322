#pragma once
// The hosted-mode login (TFormularioSaaS): asks the users service which
// databases the hosted user may open, lets the user pick one and sends the
// access request; its window "Identificación de usuario" is the one the
// program installs (or a test's). It hands back the database server, the
// SQL account (kept in memory only), the company's identity, the menu
// options and a verdict.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "app/DialogosAplicacion.h"

class TClientDataSet;
class TFormularioSaaS;

// The window as the component drives it. It shows the component's fields,
// hands the typed values back before calling a handler, and shows them
// again after it (Actualizar); Cerrar closes it.
class IVentanaSaaS {
 public:
  virtual ~IVentanaSaaS() = default;
  virtual void Mostrar() = 0;
  virtual void Actualizar() = 0;
  virtual void Cerrar() = 0;
};

using TFabricaVentanaSaaS = std::function<std::unique_ptr<IVentanaSaaS>(TFormularioSaaS& Componente)>;
void EstablecerVentanaSaaS(TFabricaVentanaSaaS Fabrica);

// The program number the service knows a program code by (0 for others).
int NumeroProgramaSaaS(const QString& Aplicacion);

// The component: its outputs are the answer it hands back (Valido 0 refused, 1 accepted,
// 2 read-only, 3 an update was started; at most 500 menu options).
class TFormularioSaaS : public TRespuestaSaaS {
 public:
  TFormularioSaaS();
  ~TFormularioSaaS();

  QString Aplicacion;
  bool NoVentana = false;
  bool NoMensaje = false;

  // The window's fields.
  QString CampoUsuario;
  QString CampoPassword;
  QString Guardar;  // "*" when ticked
  QString CampoBD;
  bool CampoBDVisible = false;
  int AltoVentana = 141;  // 141 compact, 163 with the database line
  // The user's databases: "S3_COD*,S50_NOM".
  TClientDataSet* FicheroBD() const { return ficheroBD.get(); }

  // Always false: callers read Valido and the outputs.
  bool Execute();
  // The exit-with-change of the user and password fields.
  void CargarBasesdeDatos();
  // The access button. Afterwards Cerrado says whether the window closed.
  void ComprobarAcceso();
  bool Cerrado = false;

 private:
  int NumeroPrograma = 0;
  std::unique_ptr<TClientDataSet> ficheroBD;
  std::unique_ptr<IVentanaSaaS> ventana;
  void Disposicion(bool ConBD);
  void CerrarVentana();
};

// Runs the hosted login for a request of the application object.
TRespuestaSaaS EjecutarFormularioSaaS(const TPeticionSaaS& Peticion);

// True when Codigo matches the read-only access code configured as a
// password hash (hexadecimal of libsodium's string form); false when no
// code is configured.
bool CodigoLecturaSaaS(const QString& Codigo);
