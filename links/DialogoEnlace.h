#pragma once
// The dialog that says where another family program's database is for the
// current company: a local link (another installation's base folder and
// the company code of that program's registry) or a hosted one (cloud
// user, password and one of the databases the users service lists for
// that user). One design, three members (TF55Nominas, TF55Facturacion,
// TF240Enlace) that differ in the program, the number the users service
// knows it by, the list's name, where the values come from and go to, and
// how the dialog closes. Its save writes the link into file 12 and reloads
// the company's parameters.

#include <QSet>
#include <QString>

#include "accounting/DialogoEnlaceParametros.h"
#include "controls/Formulario.h"

class QGroupBox;
class TAplicacion;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TRuta;

// What tells the three members apart.
struct TMiembroEnlace {
  QString Nombre;            // object name of the dialog
  QString Titulo;            // caption
  QString Programa;          // the linked program's code
  int ProgramaServicio = 0;  // its number for the hosted users service
  QString Tabla;             // name of the database list
  bool DesdeParametros = false;  // loaded from and handed back to screen 55
};

class TDialogoEnlace : public TFormulario {
  Q_OBJECT

 public:
  TDialogoEnlace(const TMiembroEnlace& Miembro, QWidget* Propietario = nullptr);
  ~TDialogoEnlace() override;

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  TEntrada* TipoEnlace = nullptr;
  TRuta* Unidad = nullptr;
  TEntradaConsulta* BD = nullptr;
  TEntrada* UsuarioCloud = nullptr;
  TEntrada* PasswordCloud = nullptr;
  TEntradaConsulta* BdCloud = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Enlace = nullptr;

  // The database list ("S6_COD*,S40_NOM") and its file slot.
  TClientDataSet* FicheroBD = nullptr;
  int NumFicheroBD = 0;
  bool SehaGrabado = false;

  // The parameters screen's link fields (members opened from it): read by
  // LeerEnlace and, when Devolucion is set, written back by DevolverEnlace.
  TValoresEnlace Valores;
  TValoresEnlace* Devolucion = nullptr;
  // Set on closing when the parameters screen's record must count as
  // changed.
  bool* MarcarParametros = nullptr;
  // The import screen's CerrarFicha (corporate-tax member), set on saving.
  bool* CerrarFicha = nullptr;

  const TMiembroEnlace& Miembro() const { return miembro; }

  // Shown modally; the dialog frees itself on close.
  int Execute();

  void LeerEnlace();
  void TipoEnlaceSalidaconCambio();
  void UnidadSalidaconCambio();
  void CargarBasesDatosLocal();
  void CargarBasesDatosCloud();
  void DevolverEnlace();
  void Barra1Funcion(int Funcion);
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void FormClose();

 protected:
  void PrimeraVez() override;

 private:
  bool Alojado() const;
  void MostrarNombre(TEntradaConsulta* Campo);
  // Releases the database list and its slot.
  void CerrarLista();
  TAplicacion* aplicacion = nullptr;
  TMiembroEnlace miembro;
  bool reducido = false;
  // Registry codes already refused in this dialog, told once.
  QSet<QString> rehusados;
};
