#include "admin/P91D.h"

#include <QGroupBox>
#include <QPointer>

#include "accounting/SociosEmpresa.h"
#include "common/Mensajes.h"
#include "controls/ControlDatos.h"
#include "controls/Entrada.h"
#include "controls/PintarCampos.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Silver, the colour of a group that does not apply.
constexpr TColor kGris = 12632256;

bool Marcada(const TEntrada* e) { return e && e->Text().trimmed() == QLatin1String("*"); }

void Apagar(QGroupBox* Grupo, bool Apagado) {
  Grupo->setEnabled(!Apagado);
  QPalette p = Grupo->palette();
  if (Apagado) {
    p.setColor(QPalette::WindowText, ColorQt(kGris));
    p.setColor(QPalette::Text, ColorQt(kGris));
  }
  Grupo->setPalette(Apagado ? p : QPalette());
}

}  // namespace

const QStringList& TF91D::Campos() {
  static const QStringList c = {
      QStringLiteral("RepresentanteMenor"), QStringLiteral("PersonaJuridica"),  QStringLiteral("SocioUTE"),
      QStringLiteral("AgrupacionUTE"),      QStringLiteral("Aplicar400"),       QStringLiteral("DeduccionVivienda"),
      QStringLiteral("AplicarEmpleo"),      QStringLiteral("AdministradorNoResidente"),
      QStringLiteral("Importe400"),         QStringLiteral("ImporteEmpleo"),    QStringLiteral("PoderAdministrador"),
      QStringLiteral("CeseAdministrador"),  QStringLiteral("FechaPoder"),       QStringLiteral("VencimientoRepresentante"),
      QStringLiteral("Notaria")};
  return c;
}

TF91D::TF91D(TFormulario* Duena) : TSubFormulario(Duena) {
  setObjectName(QStringLiteral("F91D"));
  setWindowTitle(QStringLiteral("Otros datos"));
  resize(493, 260);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  const auto grupo = [this](const char* nombre, const QString& titulo, int x, int y, int w, int h) {
    auto* g = new QGroupBox(titulo, this);
    g->setObjectName(QLatin1String(nombre));
    g->setGeometry(x, y, w, h);
    return g;
  };
  const auto casilla = [this](QWidget* Padre, const char* nombre, const QString& titulo, int x, int y, int esp) {
    return new TEntrada(this, Padre,
                        {.Name = QLatin1String(nombre), .Left = x, .Top = y, .Barra = 1, .TipoEntrada = TeCheck,
                         .Titulo = titulo, .TituloEsp = esp});
  };
  const auto fecha = [this](QWidget* Padre, const char* nombre, const QString& titulo, int x, int y, int esp) {
    return new TEntrada(this, Padre,
                        {.Name = QLatin1String(nombre), .Left = x, .Top = y, .Barra = 1, .Tipo = Fecha,
                         .Titulo = titulo, .TituloEsp = esp, .EdicionWidth = 80});
  };
  GrupoOtros = grupo("GrupoOtros", QStringLiteral("Otros datos"), 8, 8, 477, 46);
  RepresentanteMenor = casilla(GrupoOtros, "RepresentanteMenor", QStringLiteral("Representante de menor de edad"),
                               10, 18, 210);
  PersonaJuridica = casilla(GrupoOtros, "PersonaJuridica", QStringLiteral("Persona jurídica"), 280, 18, 120);

  PanelAdministrador = grupo("PanelAdministrador", QStringLiteral("Datos Administrador"), 8, 56, 477, 46);
  PoderAdministrador = fecha(PanelAdministrador, "PoderAdministrador", QStringLiteral("Fecha poder"), 10, 18, 75);
  CeseAdministrador = fecha(PanelAdministrador, "CeseAdministrador", QStringLiteral("Fecha cese"), 180, 18, 70);
  AdministradorNoResidente =
      casilla(PanelAdministrador, "AdministradorNoResidente", QStringLiteral("No residente"), 350, 18, 85);

  PanelRepresentante = grupo("PanelRepresentante", QStringLiteral("Datos Representante"), 8, 104, 300, 62);
  FechaPoder = fecha(PanelRepresentante, "FechaPoder", QStringLiteral("Poder"), 10, 16, 50);
  VencimientoRepresentante =
      fecha(PanelRepresentante, "VencimientoRepresentante", QStringLiteral("Vencimiento"), 150, 16, 85);
  Notaria = new TEntrada(this, PanelRepresentante,
                         {.Name = QStringLiteral("Notaria"), .Left = 10, .Top = 38, .Barra = 1, .LongitudEdit = 30,
                          .Mayusculas = true, .Titulo = QStringLiteral("Notaría"), .TituloEsp = 50,
                          .EdicionWidth = 130});
  PanelUTE = grupo("PanelUTE", QStringLiteral("U.T.E.s"), 312, 104, 173, 62);
  SocioUTE = casilla(PanelUTE, "SocioUTE", QStringLiteral("Socio U.T.E."), 10, 16, 150);
  AgrupacionUTE = casilla(PanelUTE, "AgrupacionUTE", QStringLiteral("Agrupación Europea Residente"), 10, 38, 150);

  PanelIRPF = grupo("PanelIRPF", QStringLiteral("Datos I.R.P.F."), 8, 168, 477, 84);
  Aplicar400 = casilla(PanelIRPF, "Aplicar400", QStringLiteral("Deducción 400 €"), 10, 16, 160);
  Importe400 = new TEntrada(this, PanelIRPF,
                            {.Name = QStringLiteral("Importe400"), .Left = 210, .Top = 16, .Barra = 1,
                             .Tipo = Importe, .Titulo = QStringLiteral("Base Imp. prevista"), .TituloEsp = 140,
                             .EdicionWidth = 90});
  DeduccionVivienda = casilla(PanelIRPF, "DeduccionVivienda", QStringLiteral("Deducción en vivienda"), 10, 60, 160);
  AplicarEmpleo = casilla(PanelIRPF, "AplicarEmpleo", QStringLiteral("Deducción Mant. Empleo"), 10, 38, 160);
  ImporteEmpleo = new TEntrada(this, PanelIRPF,
                               {.Name = QStringLiteral("ImporteEmpleo"), .Left = 210, .Top = 38, .Barra = 1,
                                .Tipo = Importe, .Titulo = QStringLiteral("Retrib. año anterior"),
                                .TituloEsp = 140, .EdicionWidth = 90});

  Importe400->OnSalidaconCambio = [this](QObject*) { Importe400SalidaconCambio(); };
  ImporteEmpleo->OnSalidaconCambio = [this](QObject*) { ImporteEmpleoSalidaconCambio(); };
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = RepresentanteMenor, .Construir = true});
  Barra1->hide();
  OnShow = MostrarVentana;
  Loaded();
}

void TF91D::Cargar() {
  Barra1->Inicializar(false, false);
  const TFormulario* d = Duena();
  const auto control = [d](const char* n) {
    return d ? dynamic_cast<TEntrada*>(d->FindComponent(QLatin1String(n))) : nullptr;
  };
  const TEntrada* tipo = control("TipoEmpresa");
  const int tipoEmpresa = tipo ? tipo->Ve() : 0;
  if (tipoEmpresa != 4 && tipoEmpresa != 5) {
    PanelIRPF->hide();
    resize(width(), 169);
  }
  Apagar(PanelAdministrador, !Marcada(control("Administrador")));
  Apagar(PanelRepresentante, !Marcada(control("Representante")));
  if (tipoEmpresa != 6) {
    PanelUTE->hide();
    PanelRepresentante->resize(477, PanelRepresentante->height());
    Notaria->setEdicionWidth(306);
  }
  CopiarControles(Campos(), true);
  RepresentanteMenor->Foco();
}

void TF91D::Devolver() {
  if (CopiarControles(Campos(), false))
    if (TInterfazBarra* b = BarraDeFormulario(Duena(), 3)) b->setHayModificacion(true);
  if (GrabarSocios) GrabarSocios();
}

void AvisarBase400(QObject* Pantalla, TEntrada* Aplicar400, TEntrada* Importe400) {
  QPointer<QObject> yo(Pantalla);
  switch (ComprobarBase400(Marcada(Aplicar400), Importe400->Valor().toDouble())) {
    case 1:
      MensajeAviso(QStringLiteral("Debe indicar primero que desea aplicar esa deducción"));
      if (yo) Importe400->setValor(0.0);
      break;
    case 2:
      MensajeAviso(QStringLiteral("La base imponible máxima para aplicar la deducción es de 12.000 € anuales"));
      if (!yo) return;
      Aplicar400->setText(QString());
      Importe400->setValor(0.0);
      break;
    default: break;
  }
}

void TF91D::Importe400SalidaconCambio() { AvisarBase400(this, Aplicar400, Importe400); }

void TF91D::ImporteEmpleoSalidaconCambio() {
  QPointer<TF91D> yo(this);
  if (Marcada(AplicarEmpleo)) return;
  MensajeAviso(QStringLiteral("Debe indicar primero que desea aplicar esa deducción"));
  if (yo) ImporteEmpleo->setValor(0.0);
}
