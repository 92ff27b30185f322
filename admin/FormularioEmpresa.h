#pragma once
// The companies window "Empresas": the family's common register of
// companies (common file 45009, keyed by tax id) with the identity,
// address, contact, representative and main activity of each company, and
// for every family program installed beside this one the database and the
// company code that hold the company there. Saving carries the company
// into the companies files of the linked payroll, estimation and office
// management databases, creating it there when it is new.

#include <QString>
#include <QStringList>

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TIban;
class TTabla;

// One link to a family program: its box, its fields and its company list.
struct TEnlaceEmpresa {
  QString Sufijo;           // "NOM", "CON", "EST", "REC", "IMP"
  QString Programa;         // the program code, also its folder
  int NumeroPrograma = 0;   // in the family table and in table 921
  int FicheroEmpresas = 0;  // the companies file of the linked database (0: none)
  QString ColumnaNombre;    // the name column of that file
  QString ColumnaNIF;       // its tax-id column
  QList<int> FicherosCerrar;
  QGroupBox* Panel = nullptr;
  TEntradaConsulta* BD = nullptr;
  TEntradaConsulta* Codigo = nullptr;  // none for the accounting link
  QToolButton* Mas = nullptr;
  TClientDataSet* Fichero = nullptr;   // "InformesFP" + Sufijo
  int NumFichero = 0;
  int NumeroBD = 0;
  QString PrimeraBD;
};

class TVentanaEmpresa final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaEmpresa(QWidget* Parent = nullptr);
  ~TVentanaEmpresa() override;

  TBarra* Barra1 = nullptr;
  QWidget* PanelPrincipal = nullptr;
  TEntrada* NIFEmpresa = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* NombreComercial = nullptr;
  TEntrada* FechaAlta = nullptr;
  TEntrada* FechaBaja = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaRelacion = nullptr;
  QWidget* PaginaDatos = nullptr;
  TTabla* Tabla1 = nullptr;
  // The page tabs, "Pestana<page>ON"/"Pestana<page>OFF".
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;

  TEntradaConsulta* TipoVIA = nullptr;
  TEntrada* DomicilioVia = nullptr;
  TEntrada* NumeroVia = nullptr;
  TEntrada* EscaleraVia = nullptr;
  TEntrada* PisoVia = nullptr;
  TEntrada* PuertaVia = nullptr;
  TEntrada* Direccion = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* Telefono = nullptr;
  TEntrada* Fax = nullptr;
  TEntrada* EMail = nullptr;
  TEntrada* PaginaWeb = nullptr;
  TEntradaConsulta* CodigoAdministracion = nullptr;
  TEntrada* Letras = nullptr;
  TEntrada* Entrada4 = nullptr;
  TEntrada* TipoEmpresa = nullptr;
  TIban* CCC = nullptr;
  TEntrada* NombrePersonaContacto = nullptr;
  TEntrada* TelefonoPersonaContacto = nullptr;
  TEntrada* MailPersonaContacto = nullptr;
  TEntrada* NIFRepresentante = nullptr;
  TEntrada* NombreRepresentante = nullptr;
  TEntrada* TipoActividad = nullptr;
  TEntradaConsulta* EpigrafeActividad = nullptr;
  TEntradaConsulta* CNAEActividad = nullptr;
  TEntradaConsulta* CNAE93 = nullptr;
  TEntrada* NombreActividad = nullptr;

  // The links in the order payroll, accounting, estimation, office
  // management, tax forms.
  TEnlaceEmpresa Enlaces[5];
  TEnlaceEmpresa& EnlaceNOM() { return Enlaces[0]; }
  TEnlaceEmpresa& EnlaceCON() { return Enlaces[1]; }
  TEnlaceEmpresa& EnlaceEST() { return Enlaces[2]; }
  TEnlaceEmpresa& EnlaceREC() { return Enlaces[3]; }
  TEnlaceEmpresa& EnlaceIMP() { return Enlaces[4]; }

  // The names of the controls changed since the last read (at most 200,
  // each once).
  QStringList CamposModificados;
  int NumModificados = 0;

  // What the window needs before it is shown: the bar on the application
  // object, the company lists, the links laid out, the bar initialised on
  // the list page.
  void Preparar();
  // The five company lists, registered with the application object.
  void AbrirListas();
  void CerrarListas();
  // Shows the links whose program folder exists, in their places, and
  // counts each program's databases.
  void ColocarPaneles();
  void InicializarEnlaces();
  void ActualizarPestanas();
  void MarcarCampoModificado(QObject* Control);
  bool CampoModificado(const QString& Nombre) const;

  // The database of a link chosen: the link re-established and its
  // company list loaded.
  void ElegirBaseDatos(TEnlaceEmpresa& Enlace);
  // A company code of a link left with a change: refused when it belongs
  // to another tax id.
  void ComprobarCodigo(TEnlaceEmpresa& Enlace);
  // "+": the next free code of the link's companies file.
  void ProponerCodigo(TEnlaceEmpresa& Enlace);

  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeMover();
  void Barra1Cuaderno(int Pagina);
  void SalidadeDireccion();
  void TipoActividadSalidaconCambio();
  void CNAEActividadSalidaconCambio();
  void FechaBajaExit();
  void ClickenPestana(int Pagina);

 private:
  bool EnlaceAbierto(const TEnlaceEmpresa& Enlace) const;
  void CerrarEnlace(TEnlaceEmpresa& Enlace);
  void TraspasarEstimacion();
  void TraspasarDespachos();
};

class TFormularioEmpresa {
 public:
  // Shows the window modally; false, as it is closed with Esc or its close
  // box.
  bool Execute(QWidget* Propietario = nullptr);
};
