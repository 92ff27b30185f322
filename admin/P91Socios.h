#pragma once
// The "Socios y cargos" page of the company screen: the partners and
// officers and the economic activities of the company shown, edited on the
// in-memory lists "Socio91" (bar Barra3) and "Actividad91" (bar Barra4)
// and written back to the company's database when the company is saved;
// and the company card. The partner fields that are not on the page
// (representative, income-tax, administrator and other data) are hidden
// controls of the screen, which the "Otros datos" dialog reads and writes
// by name.

#include <QObject>

#include "accounting/BasesDatosEmpresa.h"

class QPushButton;
class QTabWidget;
class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TF91;
class TTabla;
struct TCamposNIFPostal;
struct TEmpresaGeneral;

class TPaginaSociosF91 : public QObject {
 public:
  // The page's controls on Pagina, owned by the screen.
  TPaginaSociosF91(TF91& Formulario, QWidget* Pagina);
  ~TPaginaSociosF91() override;

  TBarra* Barra3 = nullptr;
  TBarra* Barra4 = nullptr;
  TEntrada* NumeroSocio = nullptr;
  TEntrada* NifSocio = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Administrador = nullptr;
  TEntrada* Representante = nullptr;
  TEntrada* Socio = nullptr;
  TEntrada* Secretario = nullptr;
  TEntrada* Presidente = nullptr;
  TEntrada* Presentante = nullptr;
  TEntradaConsulta* TipoViaSocio = nullptr;
  TEntrada* DomicilioSocio = nullptr;
  TEntrada* DirNumeroSocio = nullptr;
  TEntrada* DirEscaleraSocio = nullptr;
  TEntrada* DirPisoSocio = nullptr;
  TEntrada* DirPuertaSocio = nullptr;
  TEntrada* PostalSocio = nullptr;
  TEntrada* PoblacionSocio = nullptr;
  TEntradaConsulta* ProvinciaPais = nullptr;
  TEntrada* ProvinciaSocio = nullptr;
  TEntrada* TelefonoSocio = nullptr;
  TEntrada* FaxSocio = nullptr;
  TEntrada* EMailSocio = nullptr;
  TEntrada* Participacion = nullptr;
  TEntradaConsulta* Dividendo123 = nullptr;
  TEntrada* LetrasEtiqueta = nullptr;
  TEntrada* SocioNominal = nullptr;
  TEntrada* SocioAdquisicion = nullptr;
  TEntrada* SocioVenta = nullptr;
  TEntrada* CCCSocio = nullptr;
  // Hidden: edited through the "Otros datos" dialog.
  TEntrada* FechaPoder = nullptr;
  TEntrada* Notaria = nullptr;
  TEntrada* VencimientoRepresentante = nullptr;
  TEntrada* Aplicar400 = nullptr;
  TEntrada* DeduccionVivienda = nullptr;
  TEntrada* AplicarEmpleo = nullptr;
  TEntrada* ImporteEmpleo = nullptr;
  TEntrada* Importe400 = nullptr;
  TEntrada* AdministradorNoResidente = nullptr;
  TEntrada* PoderAdministrador = nullptr;
  TEntrada* CeseAdministrador = nullptr;
  TEntrada* RepresentanteMenor = nullptr;
  TEntrada* PersonaJuridica = nullptr;
  TEntrada* AgrupacionUTE = nullptr;
  TEntrada* SocioUTE = nullptr;
  QPushButton* BotonOtrosDatosSI = nullptr;
  TTabla* TablaCargos = nullptr;

  TEntrada* CodigoActividad = nullptr;
  TEntrada* TipoActividad = nullptr;
  TEntradaConsulta* EpigrafeActividad = nullptr;
  TEntradaConsulta* CNAEActividad = nullptr;
  TEntradaConsulta* CNAE93 = nullptr;
  TEntrada* NombreActividad = nullptr;
  TTabla* Tabla2 = nullptr;

  TClientDataSet* FicheroSocios = nullptr;
  TClientDataSet* FicheroActividades = nullptr;
  int NumeroFicheroSocios = 0;
  int NumeroFicheroActividades = 0;
  // The company's lists could not be read: saving the company leaves its
  // partners and activities as they are stored.
  bool SinLeer = false;

  // Both lists emptied and a new line started in each.
  void Vaciar();
  // From the family's common companies file: its activity as activity 1,
  // its representative as partner 1 (with the representative mark).
  void RecogerEmpresaComun(const TEmpresaGeneral& Empresa);
  // The lists of the company whose database is open as the second
  // accounting database; the partner number then proposes the next one.
  // Engine errors reach the caller, SinLeer then set.
  void Cargar();
  // The current lines kept, then both lists written to the company's
  // database (one transaction); the main window learns whether there is
  // more than one activity. Nothing when the lists were not read. Engine
  // errors reach the caller.
  void Grabar();
  // The partner and the activity fields into their list rows.
  void GrabarSocios();
  void GrabarActividad();
  // The last field of the activity line left: the line kept and, when it
  // is an activity, the next line started, its number to be typed.
  void TerminarLineaActividad();
  // Tab from the partner's last stop ("Otros datos"): the line kept and,
  // when it is a partner, the next line started at its tax id; true when
  // the focus was moved there.
  bool TerminarLineaSocio();
  // The company card of the company shown.
  void ImprimirFichaEmpresa(const TFichaEmpresa& Ficha);
  // The lists released (the screen is closing).
  void Cerrar();
  // A new partner or activity line, numbered after the last one; the grid
  // shows the list as it stands.
  void NuevaLineaSocios();
  void NuevaLineaActividades();

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  TF91& F;
  void NombreSalidaconCambio();
  // The partner's tax id, name and address for the tax-id block.
  TCamposNIFPostal CamposNIFSocio() const;
  void PostalSocioSalidaconCambio();
  void PoblacionSocioSalidaconCambio();
  void ProvinciaPaisSalidaconCambio();
  void Importe400SalidaconCambio();
  void ImporteEmpleoSalidaconCambio();
  void TipoActividadSalidaconCambio();
  void CNAEActividadSalidaconCambio();
  void Barra3Funcion(int Funcion);
  void Barra4Funcion(int Funcion);
};

// The screen's pages: what the screen holds ("Datos Empresa") moved onto
// the first page of the notebook Cuaderno, then "Socios y cargos" and the
// documents page; gives the notebook.
QTabWidget* CrearCuadernoF91(TF91& Formulario);
