/*
 * Edits one fixed record of file 12 through the ordinary record bar, with the key field hidden and
 * set by code. The constructor builds the fields, then tries to locate the invoicing database and
 * notes a failure in NoEnlace. PrimeraVez reads that flag and either closes the screen or loads
 * the record. A save leads back to the same load, so the screen stays on its record.
 */
#include "links/P189.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <exception>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "links/EnlaceFacturacion.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Buttons are known by their position in the list, so unused places are filled with empty strings.
// The first four entries are followed by blanks up to index 19, the save button lands at index 20,
// and more blanks bring the list to 36 entries.
QStringList BotonesF189() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar datos");
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF189::TF189(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F189"));
  setWindowTitle(QStringLiteral("Parámetros Enlace con Facturación"));
  resize(640, 250);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The bar needs a key field to find its record, but the user has nothing to choose, so the field
  // is invisible and gets its value in LeerRegistro31.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .Titulo = QStringLiteral("Registro (siempre 31)"), .Visible = false});
  GrupoEnlace = new QGroupBox(QStringLiteral("Enlace con Facturación"), this);
  GrupoEnlace->setObjectName(QStringLiteral("GrupoEnlace"));
  GrupoEnlace->setGeometry(10, 45, 620, 70);
  // Both labels must exist before AdjuntarFacturacion is called at the end of the constructor,
  // since it is given them.
  LabelBD = new QLabel(GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(12, 20, 596, 20);
  LabelUnidad = new QLabel(GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(12, 42, 596, 20);
  GrupoEmpresas = new QGroupBox(QStringLiteral("Empresas"), this);
  GrupoEmpresas->setObjectName(QStringLiteral("GrupoEmpresas"));
  GrupoEmpresas->setGeometry(10, 120, 620, 120);
  SerieContable = new TEntradaConsulta(
      this, GrupoEmpresas,
      {.Name = QStringLiteral("SerieContable"), .Left = 10, .Top = 22, .Barra = 1, .Field = QStringLiteral("SOPIV2"),
       .FicheroSalida = 4, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(90/Serie),NOM(300/Denominación)"), .Mayusculas = true, .LongitudEdit = 5,
       .Titulo = QStringLiteral("Serie contable de contabilización de remesas"), .TituloEsp = 300,
       .WidthEntrada = 60, .WidthSalida = 220});
  NoContabilizarSuplidos = new TEntrada(
      this, GrupoEmpresas,
      {.Name = QStringLiteral("NoContabilizarSuplidos"), .Left = 10, .Top = 50, .Barra = 1, .TipoEntrada = TeCheck,
       .Field = QStringLiteral("SOPIV3"), .Titulo = QStringLiteral("No contabilizar Suplidos"), .TituloEsp = 300,
       .StopenCheck = true});
  // Three digits stand for one subaccount per customer: a code that is
  // not a subaccount is kept.
  Suplidos = new TEntradaConsulta(
      this, GrupoEmpresas,
      {.Name = QStringLiteral("Suplidos"), .Left = 10, .Top = 78, .Barra = 1, .Field = QStringLiteral("SOPIV4"),
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"), .NoExiste = true,
       .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
       .Titulo = QStringLiteral("Subcuenta suplidos (3 digitos para una subcuenta por cada cliente)"),
       .TituloEsp = 400, .WidthEntrada = 100, .WidthSalida = 90});

  // Codigo is the key although it is hidden, so the focus goes to SerieContable, the first field
  // that can be seen.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = BotonesF189(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = SerieContable,
                   .NoBorrarMaestro = true,
                   .Construir = true});
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;

  // The invoicing database is located afresh.
  if (TAplicacion* a = ObtenerAplicacion()) a->ExisteAplicacion[5] = false;
  // Only located: closed again at once.
  if (!AdjuntarFacturacion({}, LabelBD, LabelUnidad)) NoEnlace = true;
  // Stays false until PrimeraVez has loaded the record; when the link fails it is never set.
  PrimerPaso = false;
  Loaded();
}

void TF189::PrimeraVez() {
  if (NoEnlace) {
    // The close is queued, so it runs from the event loop after this method has returned and not
    // while the screen is still being brought up.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  LeerRegistro31();
  PrimerPaso = true;
}

// Sets the key and then tells the bar that the key field has been left, as if the user had typed
// 31 and moved on. The order matters, because the bar must find the value already in the field.
void TF189::LeerRegistro31() {
  Codigo->setValor(31);
  Barra1->SalidaCampoClave(1, Codigo);
}

void TF189::Barra1OtrosProcesos() { LeerParametrosEmpresa(); }

// Loads the record again after a save, since the user could not call it back through the hidden
// key.
void TF189::Barra1DespuesdeGrabar() { LeerRegistro31(); }
