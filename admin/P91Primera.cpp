/*
 * Asks for the data of the first company in a small modal dialog and creates its database from
 * them. The constructor places five entries on a hidden bar and leads both the button and F1 to
 * BotonAccesoClick. That method checks the entries in order, fills a registration record and a
 * card with the same values, and hands both to CrearBaseDatosEmpresa. Creada turns true only when
 * that call reports success, and CrearPrimeraEmpresa returns it after the dialog has closed.
 */
#include "admin/P91Primera.h"

#include <QPointer>
#include <QPushButton>

#include "accounting/BasesDatosEmpresa.h"
#include "admin/P91Crear.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/Mensajes.h"
#include "controls/Teclas.h"
#include "recordbar/ManejadoresPantalla.h"

TF91Primera::TF91Primera(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F91Primera"));
  setWindowTitle(QStringLiteral("Creación de la primera contabilidad"));
  resize(520, 220);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 20, .Barra = 1,
                         .Caracteres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                         .LongitudEdit = 6, .Mayusculas = true, .Titulo = QStringLiteral("Código"), .TituloEsp = 130,
                         .EdicionWidth = 60});
  RazonSocial = new TEntrada(this, this,
                             {.Name = QStringLiteral("RazonSocial"), .Left = 10, .Top = 48, .Barra = 1,
                              .LongitudEdit = 40, .Mayusculas = true,
                              .Titulo = QStringLiteral("Nombre ó Razón Social"), .TituloEsp = 130,
                              .EdicionWidth = 300});
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Left = 10, .Top = 76, .Barra = 1, .LongitudEdit = 10,
                      .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 130, .EdicionWidth = 100});
  TipoPlan = new TEntrada(this, this,
                          {.Name = QStringLiteral("TipoPlan"), .Left = 10, .Top = 104, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Plan de cuentas"),
                           .TituloEsp = 130, .ComboWidth = 250,
                           .Items = PlanesCuentas()});
  Digitos = new TEntrada(this, this,
                         {.Name = QStringLiteral("Digitos"), .Left = 10, .Top = 132, .Barra = 1, .Tipo = Entero,
                          .LongitudEdit = 2, .Titulo = QStringLiteral("Dígitos Plan"), .TituloEsp = 130,
                          .EdicionWidth = 30});
  BotonAcceso = new QPushButton(QStringLiteral("Aceptar"), this);
  BotonAcceso->setObjectName(QStringLiteral("BotonAcceso"));
  BotonAcceso->setGeometry(410, 175, 100, 30);
  // Without this, Enter in an entry of the dialog could press the button before the other fields
  // are filled.
  BotonAcceso->setAutoDefault(false);
  QObject::connect(BotonAcceso, &QPushButton::clicked, this, [this] { BotonAccesoClick(); });
  // The bar is applied after the entries exist because it takes Codigo as its focus field; it
  // groups them and is never shown.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = Codigo, .Construir = true});
  Barra1->hide();
  OnShow = MostrarVentana;
  Loaded();
  AceptarConF1(*this, [this] { BotonAccesoClick(); });
  if (TAplicacion* a = ObtenerAplicacion()) a->PintarCampos(this);
  // Option 1 is preset, so the check for plan 0 in BotonAccesoClick stops only a plan that was
  // cleared afterwards.
  TipoPlan->setVe(1);
  Codigo->Foco();
}

void TF91Primera::BotonAccesoClick() {
  // Leaving a field and showing a message can both run other events, so the form is tested again
  // after each before it is touched.
  QPointer<TF91Primera> yo(this);
  SelectNext(true);
  if (!yo) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString codigo = Codigo->Text().trimmed();
  // An empty code passes here, since at(0) needs a character, and is caught by the next check. A
  // code such as "1ABC" stops here.
  if (!codigo.isEmpty() && codigo.at(0).isDigit()) {
    MensajeAviso(QStringLiteral("El código de la empresa debe comenzar con una letra"));
    if (yo) Codigo->Foco();
    return;
  }
  if (!CodigoEmpresaValido(codigo) || RazonSocial->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Faltan datos para grabar registro"));
    if (yo) (codigo.isEmpty() ? Codigo : RazonSocial)->Foco();
    return;
  }
  if (TipoPlan->Ve() == 0 || Digitos->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("El tipo de Plan de Cuentas y el número de dígitos es obligatorio"));
    if (yo) Digitos->Foco();
    return;
  }
  TDatosRegistroEmpresa r;
  r.Codigo = codigo;
  r.Nombre = RazonSocial->Text().trimmed();
  r.Cif = NIF->Text().trimmed();
  r.Usuarios = UsuariosRegistro({}, a->NumeroUsuario);
  r.Nueva = true;
  const TFichaEmpresa ficha{{QStringLiteral("COD"), codigo},
                            {QStringLiteral("NOMEMP"), r.Nombre},
                            {QStringLiteral("CIFEMP"), r.Cif}};
  bool creada = false;
  bool bien = false;
  // An exception becomes a message and bien stays false, so the dialog remains open with its
  // entries for another try.
  try {
    bien = CrearBaseDatosEmpresa(*a, r, ficha, EleccionCreacion(1, TipoPlan->Ve(), Digitos->Valor().toInt(), 0, {}, false, false),
                                 false, creada);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
  if (!yo || !bien) return;
  Creada = true;
  accept();
}

// The form lives on the stack, so Creada can still be read after exec returns. Closing the dialog
// without creating a company gives false.
bool CrearPrimeraEmpresa(TAplicacion& Aplicacion) {
  (void)Aplicacion;
  TF91Primera f;
  f.exec();
  return f.Creada;
}
