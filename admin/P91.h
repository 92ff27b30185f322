#pragma once
// Screen 91, "Mantenimiento de empresas": the register of the companies
// the accounting program can open. A company is assembled from its
// registry line (system table 921), its parameters file (file 12 of its
// own database, reached as the second accounting database) and the
// family's common companies file, and written back to them on saving;
// saving a new code creates its database, deleting a company moves its
// database to the folder of deleted companies.

#include <QString>
#include <memory>

#include "accounting/BasesDatosEmpresa.h"
#include "common/TiposBasicos.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"

class TClientDataSet;
class TIban;
class TLogoEmpresa;
class TInforme;
class TListadoBarraInforme;
class TMemoria;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TPaginaDocumentosF91;
class TPaginaSociosF91;
struct TEmpresaGeneral;

class TF91 : public TFormulario {
 public:
  explicit TF91(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* RazonSocial = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* TipoEmpresa = nullptr;
  TEntrada* TipoPlan = nullptr;
  TEntrada* Digitos = nullptr;
  TEntrada* Auxiliar = nullptr;
  TEntrada* BajaEmpresa = nullptr;
  TEntrada* TipodeVia = nullptr;
  TEntrada* Domicilio = nullptr;
  TEntrada* DirNumero = nullptr;
  TEntrada* DirEscalera = nullptr;
  TEntrada* DirPiso = nullptr;
  TEntrada* DirPuerta = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* Telefono = nullptr;
  TEntrada* Fax = nullptr;
  TEntrada* EMail = nullptr;
  TEntrada* Web = nullptr;
  TEntrada* Contrasena = nullptr;
  TIban* CCC = nullptr;
  // The company's logo picture.
  TLogoEmpresa* Logo = nullptr;
  TEntrada* PersonaContacto = nullptr;
  TEntrada* TelefonoContacto = nullptr;
  TEntrada* MailContacto = nullptr;
  TArreglo<TEntrada*, 1, 30> Usuario{};
  // Carried for the deposit-of-accounts dialog.
  TEntrada* RegistroMercantil = nullptr;
  TEntrada* Tomo = nullptr;
  TEntrada* Folio = nullptr;
  TEntrada* Hoja = nullptr;
  TEntrada* FormaAdministracion = nullptr;
  TEntrada* Certificacion = nullptr;
  TEntrada* Memoria = nullptr;
  TMemoria* ObjetoSocial = nullptr;
  QPushButton* BotonCuentasSI = nullptr;
  QPushButton* BotonUsuariosSI = nullptr;
  QPushButton* BotonSociedadesSI = nullptr;
  // The accounts format of the company read (record 16), 1 by default.
  int TipoCuentas = 1;
  QRadioButton* Activas = nullptr;
  QRadioButton* NoActivas = nullptr;
  QRadioButton* ActivasNoActivas = nullptr;
  TTabla* Tabla = nullptr;

  // The in-memory dataset "Contabilidades" and its slot.
  TClientDataSet* FicheroTabla = nullptr;
  int NumeroFicheroTabla = 0;
  // The listing of the registry's companies ("Listado91", Informe1).
  TClientDataSet* FicheroListado = nullptr;
  TInforme* Informe1 = nullptr;
  std::unique_ptr<TListadoBarraInforme> ListadoInforme1;
  // The companies of the registry into "Listado91", the listing's data.
  void Barra1ComprobarListado();

  bool NoLeer = false;
  QString BDAnterior;
  QString ContrasenaAnterior;
  // Record 18's mark of the company read (deposit of accounts and
  // corporate tax only).
  bool MarcaSoloDepSoc = false;
  // The company's database could not be read: its save is refused, so
  // that what was not read is not written back empty.
  bool LecturaFallida = false;
  // The creation dialog's choice for the save under way.
  TEleccionCreacion Creacion;

  // The pages "Socios y cargos" and documents (P91Socios, P91Documentos).
  QTabWidget* Cuaderno = nullptr;
  TPaginaSociosF91* PaginaSocios = nullptr;
  TPaginaDocumentosF91* PaginaDocumentos = nullptr;
  QPushButton* BotonFichaEmpresa = nullptr;
  // The card of the company shown; "Deberá seleccionar una Empresa" when
  // its code is not in the list.
  void ImprimirFichaEmpresa();
  // Called by the scanning window when a scan is finished.
  void CargarImagenEscaneada();

  // Fills "Contabilidades" from table 921 (the program's companies).
  void CargarEmpresas();
  // The filter of the three buttons: 1 active, 2 not active, 3 all.
  void VisualizarBD(int Filtro);
  // The company record: the dataset's row of the code with the values of
  // the screen's controls over it.
  TFichaEmpresa FichaPantalla() const;

  // The dialogs of the company's deposit data and users, and the
  // corporate-tax data screen.
  void BotonCuentasSIClick();
  void BotonUsuariosSIClick();
  void BotonSociedadesSIClick();
  // The other data of the partner shown on the partners page.
  void BotonOtrosDatosSIClick();

 protected:
  void PrimeraVez() override;

 private:
  void FormClose();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1Borrar();
  // A new company's tax id found in the family's common companies file:
  // its data are taken into the screen when the user confirms.
  void NIFSalidaconCambio();
  void RecogerEmpresaComun(const TEmpresaGeneral& Empresa);
  void Barra1DespuesdeBorrar();
  void CodigoSalidaconCambio();
  void ContrasenaSalidaconCambio();
  void GrabarEmpresaComun(const TFichaEmpresa& Ficha);
  void OcultarPlan(bool Ocultar);
  void MostrarBotones();
};
