/*
 * Shows 71 deduction amounts and three limit amounts of one period, choosing the fields by the
 * period's start year. The free functions hold the rules: caption, visibility and slot for a field
 * number and a year, without touching a widget. The form creates all its fields once and
 * afterwards only hides, renames and moves them. A change of period runs PeriodoSalidaconCambio,
 * which reads the period and calls MostrarAno; that sets visibility and captions, then
 * ColocarDeducciones packs what is left into columns. The record cycle itself is delegated to
 * TCicloAnexo.
 */
#include "corptax/P213.h"

#include <QEvent>
#include <QGroupBox>
#include <cmath>

#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/CicloAnexo.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The captions of DED1 to DED71 as the return's instructions name them.
const char* const kTitulos[71] = {
    "Inversiones protección medio ambiente (PM)",
    "Deducción creación empleo minusválido (CE)",
    "Gastos en investigación y desarrollo (CT)",
    "Inversiones tecnologías y comunicación (TIC)",
    "Deducciones medidas apoyo transporte (AT)",
    "Producciones cinematográficas (PC)",
    "Bienes de interés cultural (BIC)",
    "Empresas exportadoras (EE)",
    "Gastos de formación profesional (FP)",
    "Edición libros (ED)",
    "Contribuciones a planes de pensiones (PP)",
    "Guarderías para hijos de trabajadores (G)",
    "Alicante 2008. Vuelta al mundo a vela (A08)",
    "Barcelona World Race (BWR)",
    "33ª Copa del América (33CDA)",
    "Guadalquivir Río de Historia (GRH)",
    "Conm. Bicentenario Constitución 1812 (BC1812)",
    "Programa deportistas 'Londres 2012' (L2012)",
    "Año Santo Xacobeo 2010 (X10)",
    "IX Centenario Santo Domingo Calzada (SDC)",
    "Caravaca Jubilar 2010 (CJ10)",
    "Alzheimer internacional 2011 (AI11)",
    "Año Hernandiano. Orihuela 2010 (H10)",
    "Centenario de la Costa Brava (CB)",
    "90 Aniversario Salón Intern. Automóvil (SIA)",
    "Diferimiento deducciones Ley 43/95 y L.I.S.",
    "Misteri de Elx (ME)",
    "Año Jubilar Guadalupense 2010 (JG10)",
    "Jornadas Mundiales de la Juventud 2011 (JJ11)",
    "Milenio Fundación del Reino de Granada (RG)",
    "Solar Decathlon Europe 2010 y 2012 (SDE)",
    "Alicante 2011 (A11)",
    "Google Lunar X Prize (GL)",
    "2011: Año Orellana (O11)",
    "Mundobasket 2014 (M14)",
    "Campeonato Mundo Balonmano (B13)",
    "Tricentenario Biblioteca Nacional España (BN)",
    "IV Centenario Fallecimiento El Greco (DT)",
    "VIII Centenario Catedral Santiago (CS)",
    "Gastos innovación tecnológica (IT)",
    "Creación empleo menores 30 años (CEM-1)",
    "Creación empleo desempleados (CEM-2)",
    "Vitoria-Gazteiz Capital Verde Europea 2012 (VG)",
    "Campeonato Mundo Vela Santander (VS)",
    "Programa \"El Arbol es Vida\" (AV)",
    "Año de España en Japón (EJ)",
    "Recuperación Patrimonio Cultural Lorca (PL)",
    "Patrimonio Joven y 4º Foro Juvenil Ibero (FI)",
    "Universiada Invierno Granada 2015 (UG)",
    "Campeonato Mundo Ciclismo Ponferrada 2014(P)",
    "Creación Centro de Categoría 2 UNESCO (AR)",
    "Barcelona World Jumping Challenge (WJ)",
    "Camp. Mundo Natación Barcelona 2013 (NB)",
    "Barcelona Mobile World Capital (BM)",
    "3ª Edición de la Barcelona World Race (3W)",
    "40 Aniversario Patrimonio Mundial (CP)",
    "Campeonato Tiro Olímpico \"Las Gabias\" 2014(TO)",
    "500 Años de Bula Papal (BP)",
    "2012 Año Culturas, la Paz y la Libertad (AC)",
    "Año de la Neurociencia (AN)",
    "VIII Batalla Navas Tolosa, V Conq. Navarra (NT)",
    "Año Santo Jubilar Mariano 2012-2013 (MA)",
    "2014 Año de la Dieta Mediterranea (DM)",
    "Candidatura de Madrid 2020 (M20)",
    "Deducción Inversión de Beneficios (IB)",
    "Río de Janeiro 2016 (R16)",
    "VIII Peregrinación San Francisco de Asís (FA)",
    "V Centenario Nacimiento Santa Teresa (ST)",
    "Año Junípero Serra 2013 (JS)",
    "Alicante 2014 (A14)",
    "Año Santo Jubilar Mariano 2013-2014 (MS)",
};

bool En(int n, std::initializer_list<int> l) {
  for (int x : l)
    if (x == n) return true;
  return false;
}

// Left edges of columns 1 to 3, 325 pixels apart; index 0 is a filler because columns count from
// 1. A field takes 325 - 12 = 313 pixels, 223 for the caption and 90 for the edit box, which
// leaves a gap of 12 before the next column.
constexpr int kIzquierda[4] = {0, 8, 333, 658};
constexpr int kAnchoEdicion = 90;

}  // namespace

// The table holds the captions used from 2012 on, and fields 3 and 39 differ for earlier years. A
// number outside 1 to 71 gives a null string instead of reading past the table.
QString TituloDeduccion(int Numero, int Ano) {
  if (Numero < 1 || Numero > 71) return QString();
  if (Ano < 2012 && Numero == 3) return QStringLiteral("Gastos en I + D e innovación (CT)");
  if (Ano < 2012 && Numero == 39) return QStringLiteral("VIII Centenario Catedral Santiago (SC)");
  return QString::fromUtf8(kTitulos[Numero - 1]);
}

// Moves three later fields next to related earlier ones and shifts the rest to make room: 40 goes
// to slot 6, 41 and 42 to slots 17 and 18, and 26 to slot 64. So field 6 lands in slot 7 and field
// 16 in slot 19. The mapping must stay one to one over 1 to 71, or one field would overwrite
// another in ColocacionDeducciones.
int PosicionDeduccion(int n) {
  if (n <= 5) return n;
  if (n <= 15) return n + 1;
  if (n <= 25) return n + 3;
  if (n == 26) return 64;
  if (n <= 39) return n + 2;
  if (n <= 42) return n == 40 ? 6 : n - 24;
  if (n <= 64) return n - 1;
  return n;
}

// A field is shown unless some rule hides it, so a limited life comes from two rules together.
// Field 34 is hidden up to 2010 and again from 2012, which leaves only 2011; fields 27 and 28 are
// left with only 2010. The rules with >= have no end, so a field dropped in one year stays hidden
// in later ones.
bool DeduccionVisible(int n, int Ano) {
  if (Ano <= 2009 && n >= 27 && n <= 33) return false;
  if (Ano <= 2010 && n >= 34 && n <= 39) return false;
  if (Ano >= 2010 && n == 13) return false;
  if (Ano >= 2011 && En(n, {4, 5, 8, 11, 12, 15, 19, 20, 21, 23, 24, 25, 27, 28})) return false;
  if (Ano < 2012 && n >= 40 && n <= 64) return false;
  if (Ano < 2013 && n >= 65) return false;
  if (Ano >= 2012 && En(n, {14, 22, 29, 34, 37})) return false;
  if (Ano >= 2013 && En(n, {16, 17, 18, 31, 33, 39, 48, 51, 56, 58, 59, 60, 61})) return false;
  return true;
}

// Limits 2 and 3 are never shown together: 2 ends with 2010 and 3 starts in 2012, while 2011 has
// limit 1 alone. MostrarAno relies on this to put limit 3 in the place of limit 2.
bool LimiteVisible(int Numero, int Ano) {
  if (Numero == 2) return Ano < 2011;
  if (Numero == 3) return Ano >= 2012;
  return true;
}

// Sorts by dropping each number into its slot and then reading the slots in order, so the order of
// the input does not matter and a repeated number counts once. Numbers outside 1 to 71 are
// ignored.
std::vector<TColocacionDeduccion> ColocacionDeducciones(const std::vector<int>& Visibles) {
  int huecos[72] = {};
  for (int n : Visibles)
    if (n >= 1 && n <= 71) huecos[PosicionDeduccion(n)] = n;
  std::vector<TColocacionDeduccion> r;
  int fila = 0, columna = 1;
  for (int i = 1; i <= 71; ++i) {
    if (huecos[i] == 0) continue;
    // The eighteenth field opens the next column at row 1. The 38 fields of 2013 fill columns of
    // 17, 17 and 4. Three columns hold 51 fields, and the largest year, 2012, shows 44; kIzquierda
    // has no entry for a fourth column, so new visibility rules must keep within 51.
    if (++fila == 18) {
      ++columna;
      fila = 1;
    }
    r.push_back({huecos[i], columna, fila});
  }
  return r;
}

TF213::TF213(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F213"));
  setWindowTitle(QStringLiteral("Deducciones para determinadas actividades"));
  resize(680, 548);
  CrearCabeceraAnexo(this, Barra1, Periodo);

  GrupoDeducciones = new QGroupBox(QStringLiteral("Importes generados"), this);
  GrupoDeducciones->setObjectName(QStringLiteral("GrupoDeducciones"));
  // Height for 17 rows of 22 pixels plus 26 for the frame, 400 in all. The group therefore ends at
  // 478, and the limits group below starts at 484.
  GrupoDeducciones->setGeometry(4, 78, 656, 17 * 22 + 26);
  for (int i = 1; i <= 71; ++i) {
    // All fields start at the same point; ColocarDeducciones gives them their real position.
    Deduccion[i] = new TEntrada(this, GrupoDeducciones,
                                {.Name = QStringLiteral("Deduccion%1").arg(i),
                                 .Left = 8,
                                 .Top = 20,
                                 .Barra = 1,
                                 .Field = QStringLiteral("DED%1").arg(i),
                                 .Tipo = Importe,
                                 .LongitudEdit = 12,
                                 .Titulo = TituloDeduccion(i, 2013),
                                 .TituloEsp = 325 - 12 - kAnchoEdicion,
                                 .EdicionWidth = kAnchoEdicion});
  }

  GrupoLimites = new QGroupBox(QStringLiteral("Información para el cálculo del límite"), this);
  GrupoLimites->setObjectName(QStringLiteral("GrupoLimites"));
  GrupoLimites->setGeometry(4, 78 + 17 * 22 + 32, 656, 52);
  const char* const limites[3] = {"Gastos en investigación y desarrollo", "Inversiones tecnologías y comunicación",
                                  "Gastos en innovación tecnológica"};
  for (int i = 1; i <= 3; ++i)
    Limite[i] = new TEntrada(this, GrupoLimites,
                             {.Name = QStringLiteral("Limite%1").arg(i),
                              .Left = kIzquierda[i],
                              .Top = 20,
                              .Barra = 1,
                              .Field = QStringLiteral("LIM%1").arg(i),
                              .Tipo = Importe,
                              .LongitudEdit = 12,
                              .Titulo = QString::fromUtf8(limites[i - 1]),
                              .TituloEsp = 325 - 12 - kAnchoEdicion,
                              .EdicionWidth = kAnchoEdicion});

  // Until a period is read, the fields of the latest year's form.
  MostrarAno(2013);

  // Follows the creation of the limit fields because Limite[1] is passed as the focus field.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 166,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar"), QStringLiteral("Borrar"),
                                                   QStringLiteral("Insertar Nuevo Registro")),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Limite[1],
                   .Construir = true});
  ciclo_ = std::make_unique<TCicloAnexo>(this, Barra1, Periodo, TCicloAnexo::TVariante{},
                                         [this] { PeriodoSalidaconCambio(); });
  ciclo_->ConectarBarra();
  // Typing a new period and the callback given to the cycle above lead to the same handler, so the
  // layout follows the period in both cases.
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // The limits copy into the deductions they limit.
  const int copia[4] = {0, 3, 4, 40};
  // Limit 1 writes to DED3, limit 2 to DED4 and limit 3 to DED40. The copy goes one way: editing
  // the deduction leaves the limit as it was.
  for (int i = 1; i <= 3; ++i)
    Limite[i]->OnSalidaconCambio = [this, i, copia](QObject*) {
      Deduccion[copia[i]]->setValor(Limite[i]->Valor());
    };

  // FormCreate.
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  Loaded();
}

// Defined here because the header only forward-declares TCicloAnexo, and unique_ptr needs the
// complete type to delete it.
TF213::~TF213() = default;

void TF213::PrimeraVez() { ciclo_->Activar(); }

bool TF213::event(QEvent* Evento) {
  // Every later activation: a return's period handed over is read again.
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}

// The period has to be read first, since the year passed to MostrarAno is taken from
// PeriodoActual().
void TF213::PeriodoSalidaconCambio() {
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  MostrarAno(PeriodoActual().AnoInicial);
}

void TF213::MostrarAno(int ano) {
  for (int i = 1; i <= 71; ++i) {
    Deduccion[i]->setVisible(DeduccionVisible(i, ano));
    Deduccion[i]->setTitulo(TituloDeduccion(i, ano));
  }
  for (int i = 1; i <= 3; ++i) Limite[i]->setVisible(LimiteVisible(i, ano));
  Limite[1]->setTitulo(ano < 2012 ? QStringLiteral("Gastos en I + D e innovación")
                                  : QStringLiteral("Gastos en investigación y desarrollo"));
  // From 2012 limit 3 moves to the second column, at 333, which limit 2 has left free.
  Limite[3]->move(ano >= 2012 ? kIzquierda[2] : kIzquierda[3], Limite[3]->y());
  // Must come after the visibility loop, because the layout picks its fields by their hidden flag.
  ColocarDeducciones();
}

void TF213::ColocarDeducciones() {
  std::vector<int> visibles;
  // isHidden() tells whether the field itself was hidden. isVisible() would be false for every
  // field while the window is not yet on screen, as in the constructor's call, and nothing would
  // be placed.
  for (int i = 1; i <= 71; ++i)
    if (!Deduccion[i]->isHidden()) visibles.push_back(i);
  const std::vector<TColocacionDeduccion> c = ColocacionDeducciones(visibles);
  QWidget* anterior = nullptr;
  int columnas = 1;
  for (const TColocacionDeduccion& d : c) {
    TEntrada* e = Deduccion[d.Numero];
    e->move(kIzquierda[d.Columna], (d.Fila - 1) * 22 + 20);
    // Tab goes by slot, from one field's edit box to the next's: the field
    // itself takes no focus, and Tab order is not set on such a widget.
    QWidget* parada = e->focusProxy() ? e->focusProxy() : e;
    if (anterior) QWidget::setTabOrder(anterior, parada);
    anterior = parada;
    columnas = d.Columna;
  }
  // Years up to 2011 fill two columns and later ones three. Both groups and the window change
  // width together and the height is kept.
  if (columnas == 2) {
    GrupoDeducciones->setFixedWidth(656);
    GrupoLimites->setFixedWidth(656);
    resize(680, height());
  } else if (columnas == 3) {
    GrupoDeducciones->setFixedWidth(980);
    GrupoLimites->setFixedWidth(980);
    resize(1000, height());
  }
  // Centres the window again after its width may have changed: on a screen 1920 wide, a window of
  // 1000 gets its left edge at 460.
  if (const TAplicacion* a = ObtenerAplicacion(); a && a->AnchuraPantalla > 0)
    setLeft(static_cast<int>(std::lround((a->AnchuraPantalla - width()) / 2.0)));
}
