#include "ledger/chart/P17.h"

#include <algorithm>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/AlturaVentanas.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/PantallasPlan.h"
#include "accounting/ClientesProveedores.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"

QString ComponerCCC(qint64 Entidad, qint64 Sucursal, qint64 DC, qint64 Cuenta) {
  if (Entidad == 0 || Sucursal == 0 || DC == 0 || Cuenta == 0) return QString();
  return EnteroATexto(Entidad, 4) + EnteroATexto(Sucursal, 4) + EnteroATexto(DC, 2) + EnteroATexto(Cuenta, 10);
}

TF17::TF17(QWidget* Propietario) : TPantallaPaso(Propietario) {
  setObjectName(QStringLiteral("F17"));
  setWindowTitle(QStringLiteral("Cuentas Bancarias"));
  setTag(17);
  try {
    FicheroSubcuentas = FicheroSubcuentasPorContenido();
  } catch (const ErrorPrograma&) {
    FicheroSubcuentas = 415;
  }

  QGridLayout* rejilla = nullptr;
  QVBoxLayout* raiz = DisposicionFichaSubcuenta(this, Barra1, rejilla);
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Caracteres = QStringLiteral("0123456789"),
                         .Field = QStringLiteral("COD"), .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"),
                         .TituloEsp = 110});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 1, .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"), .TituloEsp = 90,
                         .EdicionWidth = 330, .NoGrabar = true, .Enabled = false});
  Entidad = new TEntrada(this, this,
                         {.Name = QStringLiteral("Entidad"), .Barra = 1, .Ceros = true,
                          .Field = QStringLiteral("CODENT"), .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true,
                          .Titulo = QStringLiteral("Entidad"), .TituloEsp = 110, .EdicionWidth = 60});
  NombreEntidad = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreEntidad"), .Barra = 1, .Field = QStringLiteral("NOMENT"),
                                .LongitudEdit = 30, .Titulo = QStringLiteral("Nombre Entidad"), .TituloEsp = 110,
                                .EdicionWidth = 250});
  Sucursal = new TEntrada(this, this,
                          {.Name = QStringLiteral("Sucursal"), .Barra = 1, .Ceros = true,
                           .Field = QStringLiteral("CODSUC"), .Tipo = Entero, .LongitudEdit = 4,
                           .Titulo = QStringLiteral("Sucursal"), .TituloEsp = 110, .EdicionWidth = 60,
                           .ValorCero = true});
  NombreSucursal = new TEntrada(this, this,
                                {.Name = QStringLiteral("NombreSucursal"), .Barra = 1,
                                 .Field = QStringLiteral("NOMSUC"), .LongitudEdit = 30,
                                 .Titulo = QStringLiteral("Nombre Sucursal"), .TituloEsp = 110, .EdicionWidth = 250});
  Dc = new TEntrada(this, this,
                    {.Name = QStringLiteral("Dc"), .Barra = 1, .Ceros = true, .Field = QStringLiteral("DC"),
                     .Tipo = Entero, .LongitudEdit = 2, .Titulo = QStringLiteral("D.C."), .TituloEsp = 110,
                     .EdicionWidth = 40, .ValorCero = true});
  Cuenta = new TEntrada(this, this,
                        {.Name = QStringLiteral("Cuenta"), .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("CTABAN"), .Tipo = EnteroLargo, .LongitudEdit = 10,
                         .Titulo = QStringLiteral("Cuenta"), .TituloEsp = 110, .EdicionWidth = 110});
  Poblacion = new TEntrada(this, this,
                           {.Name = QStringLiteral("Poblacion"), .Barra = 1, .Field = QStringLiteral("POB"),
                            .LongitudEdit = 30, .Mayusculas = true, .Titulo = QStringLiteral("Población"),
                            .TituloEsp = 110, .EdicionWidth = 250});
  Postal = new TEntrada(this, this,
                        {.Name = QStringLiteral("Postal"), .Barra = 1, .Ceros = true, .Field = QStringLiteral("POS"),
                         .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 110,
                         .EdicionWidth = 60});
  Entrada1 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada1"), .Barra = 1, .Field = QStringLiteral("SUF"),
                           .Tipo = Entero, .LongitudEdit = 3, .Titulo = QStringLiteral("Sufijo"), .TituloEsp = 110,
                           .EdicionWidth = 50});
  CCC = new TIban(this, this,
                  {.Name = QStringLiteral("CCC"), .Barra = 1, .Field = QStringLiteral("CCC"),
                   .Titulo = QStringLiteral("IBAN / CCC"), .TituloEsp = 110, .LongitudEdit = 24,
                   .EdicionWidth = 230, .SalidaWidth = 200});
  // In the order of the description: code and name, entity, branch,
  // control digits and account, town and postcode, suffix, IBAN.
  rejilla->addWidget(Codigo, 0, 0);
  rejilla->addWidget(Nombre, 0, 1);
  rejilla->addWidget(Entidad, 1, 0);
  rejilla->addWidget(NombreEntidad, 1, 1);
  rejilla->addWidget(Sucursal, 2, 0);
  rejilla->addWidget(NombreSucursal, 2, 1);
  rejilla->addWidget(Dc, 3, 0);
  rejilla->addWidget(Cuenta, 3, 1);
  rejilla->addWidget(Poblacion, 4, 0);
  rejilla->addWidget(Postal, 4, 1);
  rejilla->addWidget(Entrada1, 5, 0);
  rejilla->addWidget(CCC, 6, 0, 1, 2);
  rejilla->setColumnStretch(2, 1);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Lineas = 12});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Subcuenta"), 110, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}});
  raiz->addWidget(Tabla1, 1);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = FicheroSubcuentas,
                   .Botones = BotonesMaestroLedger(QString(), 0, QString(), false, true),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Entidad,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& No) { Barra1AntesdeBorrar(No); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1->AnadirFiltroTabla("TIP=4"); };
  Codigo->OnExit = [this](QObject*) { CodigoExit(); };
  Entidad->OnSalidaconCambio = [this](QObject*) { CalculoCCC(); };
  Sucursal->OnSalidaconCambio = [this](QObject*) { CalculoCCC(); };
  Dc->OnSalidaconCambio = [this](QObject*) { CalculoCCC(); };
  Cuenta->OnSalidaconCambio = [this](QObject*) { CalculoCCC(); };
  // The postcode fills the town (the screen has no province).
  ConectarNIFPostal({.Postal = Postal, .Poblacion = Poblacion});

  for (TComponente* c : Components())
    if (auto* w = qobject_cast<QWidget*>(c->Objeto());
        w && (qobject_cast<TEntrada*>(w) || qobject_cast<TIban*>(w) || qobject_cast<TBarra*>(w)))
      w->setMinimumSize(w->size());
  // At least 720 wide, wider when the fields' two columns need it.
  resize(std::max(720, layout()->minimumSize().width()), AlturaVentana(4, false));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF17::PrimeraVez() {
  VienedeSubcuentas = false;
  Barra1->AnadirFiltroTabla("TIP=4");
  FormActivate();
}

void TF17::FormActivate() {
  if (!LeerCuentaPaso(Codigo, Barra1, VienedeSubcuentas)) return;
  Entidad->Foco();
}

void TF17::CodigoExit() {
  const QString texto = Codigo->Text().trimmed();
  if (texto.isEmpty()) return;
  const int digitos = ParametrosActual().DigitosPlan;
  if (digitos > 0 && texto.size() != digitos) Codigo->setText(ExpandirCuenta(texto, digitos));
}

void TF17::Barra1DespuesdeLeer() {
  if (!Barra1->Insertar || Codigo->Text().trimmed().isEmpty()) return;
  QPointer<TF17> yo(this);
  MensajeAviso(QStringLiteral("Subcuenta no codificada"));
  if (!yo) return;
  Barra1->Inicializar(false, false);
  if (!yo) return;
  Codigo->Foco();
}

void TF17::Barra1AntesdeBorrar(bool& NoBorrar) {
  // The chart screen's question: a subaccount with journal lines is kept
  // unless the user confirms.
  try {
    if (SubcuentaConApuntes(FicheroSubcuentas, Codigo->Text()) &&
        !Confirmar(QStringLiteral("La Subcuenta interviene en alguno de los asientos grabados"),
                   QStringLiteral("Confirme si desea eliminarla"), false))
      NoBorrar = true;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    NoBorrar = true;
  }
}

void TF17::Barra1DespuesdeGrabar() {
  if (VienedeSubcuentas) {
    Close();
    return;
  }
  Barra1->AnadirFiltroTabla("TIP=4");
}

void TF17::CalculoCCC() {
  const QString ccc =
      ComponerCCC(Entidad->Ve(), Sucursal->Ve(), Dc->Ve(), static_cast<qint64>(Cuenta->V()));
  if (ccc.isEmpty()) return;
  CCC->setValor(ccc);
}
