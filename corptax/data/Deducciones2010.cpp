#include "corptax/data/Deducciones2010.h"

#include <QVariantMap>

#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/DeduccionesImpuesto200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Importes.h"

namespace {

double R(double x) { return RedondearImporte(x); }
QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }
double V(const TContextoImpuesto200& c, const char* Nombre) { return c.Casillas.Importe(N(Nombre)); }

const QList<TFilaDeduccion200> kReinversion = {
    {"C0835", "C0836", "C0837"}, {"C0838", "C0839", "C0840"}, {"C0932", "C0933", "C0934"},
    {"C0297", "C0298", "C0299"}, {"C0090", "C0091", "C0092"}, {"C1626", "C1627", "C1628"},
    {"C1134", "C1135", "C1136"}, {"C1137", "C1138", "C1139"}, {"C1340", "C1341", "C1342"},
    {"C0138", "C0139", "C0140"}};

// The 2011 form (Orden HAP/1096/2012, page 16): row 1 with no pending box
// and an eleventh row.
const QList<TFilaDeduccion200> kReinversion2011 = {
    {"C0835", "C0836", nullptr},  {"C0838", "C0839", "C0840"}, {"C0932", "C0933", "C0934"},
    {"C0297", "C0298", "C0299"}, {"C0090", "C0091", "C0092"}, {"C1626", "C1627", "C1628"},
    {"C1134", "C1135", "C1136"}, {"C1137", "C1138", "C1139"}, {"C1340", "C1341", "C1342"},
    {"C0138", "C0139", "C0140"}, {"C0141", "C0142", "C0143"}};

bool De2011(const TContextoImpuesto200& c) { return c.Casillas.Diseno().Ejercicio == 2011; }

// The activities: rows 1 to 14 typed; 15 to 26 and 28 to 46 from the
// annex column given; row 27 the special row.
struct TFilaActividad {
  TFilaDeduccion200 Fila;
  const char* Columna;  // null: typed
};
// A year's table of the activities: its rows in order of application and
// its special rows (numbered from 1, consecutive), each within the 35 per
// cent limit.
struct TTablaActividades {
  QList<TFilaActividad> Filas;
  QList<int> Especiales;
};
// The typed rows 1 to 13 of the 2009 and 2010 forms (of the 2011 form from
// row 2).
const QList<TFilaActividad> kTecleadas = {
    {{"C0842", "C0844", "C0845"}, nullptr}, {{"C0768", "C0769", "C0770"}, nullptr},
    {{"C0774", "C0775", "C0776"}, nullptr}, {{"C0780", "C0781", "C0782"}, nullptr},
    {{"C0786", "C0787", "C0788"}, nullptr}, {{"C0766", "C0767", "C0833"}, nullptr},
    {{"C0198", "C0896", "C0897"}, nullptr}, {{"C0288", "C0289", "C0290"}, nullptr},
    {{"C0466", "C0467", "C0468"}, nullptr}, {{"C0061", "C0498", "C0586"}, nullptr},
    {{"C0472", "C0473", "C0478"}, nullptr}, {{"C0180", "C0181", "C0182"}, nullptr},
    {{"C0531", "C0532", "C0533"}, nullptr}};
// The rows of the annex columns DED1 to DED12, and DED14 to DED25, of the
// 2009 and 2010 forms.
const QList<TFilaActividad> kAnexo1a12 = {
    {{"C0792", "C0793", "C0794"}, "DED1"}, {{"C0795", "C0796", "C0797"}, "DED2"},
    {{"C0798", "C0799", "C0800"}, "DED3"}, {{"C0801", "C0802", "C0803"}, "DED4"},
    {{"C0804", "C0805", "C0806"}, "DED5"}, {{"C0807", "C0808", "C0809"}, "DED6"},
    {{"C0810", "C0811", "C0812"}, "DED7"}, {{"C0813", "C0814", "C0815"}, "DED8"},
    {{"C0816", "C0817", "C0818"}, "DED9"}, {{"C0819", "C0820", "C0821"}, "DED10"},
    {{"C0891", "C0892", "C0893"}, "DED11"}, {{"C0822", "C0823", "C0824"}, "DED12"}};
const QList<TFilaActividad> kAnexo14a25 = {
    {{"C0993", "C0994", "C0995"}, "DED14"}, {{"C0177", "C0178", "C0179"}, "DED15"},
    {{"C0183", "C0185", "C0186"}, "DED16"}, {{"C0188", "C0189", "C0190"}, "DED17"},
    {{"C0534", "C0535", "C0536"}, "DED18"}, {{"C0537", "C0538", "C0539"}, "DED19"},
    {{"C0540", "C0541", "C0542"}, "DED20"}, {{"C0543", "C0544", "C0545"}, "DED21"},
    {{"C0546", "C0548", "C0549"}, "DED22"}, {{"C0551", "C0580", "C0593"}, "DED23"},
    {{"C0901", "C0902", "C0903"}, "DED24"}, {{"C0917", "C0918", "C0919"}, "DED25"}};
// DED26, the last row of every year.
const QList<TFilaActividad> kAnexo26 = {{{"C0828", "C0829", "C0830"}, "DED26"}};
const TTablaActividades kActividades = {
    kTecleadas + QList<TFilaActividad>{{{"C0945", "C0946", "C0947"}, nullptr}} + kAnexo1a12 + kAnexo14a25 +
        QList<TFilaActividad>{
            {{"C0957", "C0958", "C0959"}, "DED27"}, {{"C0960", "C0961", "C0962"}, "DED28"},
            {{"C0963", "C0964", "C0965"}, "DED29"}, {{"C0966", "C0967", "C0968"}, "DED30"},
            {{"C0969", "C0970", "C0971"}, "DED31"}, {{"C0972", "C0973", "C0975"}, "DED32"},
            {{"C0976", "C0977", "C0978"}, "DED33"}} +
        kAnexo26,
    {27}};

// The 2009 form (Orden EHA/1721/2010, page 17): 39 rows, 1 to 13 typed,
// DEDn into row 13 + n, the two special rows 26 (DED13) and 27 (DED14).
const TTablaActividades kActividades2009 = {
    kTecleadas + kAnexo1a12 + QList<TFilaActividad>{{{"C0589", "C0850", "C0851"}, "DED13"}} + kAnexo14a25 + kAnexo26,
    {26, 27}};

// The 2011 form (Orden HAP/1096/2012, page 17): 39 rows, 1 to 15 typed
// (row 1 with no pending box, row 15 C0960), DED1 to DED39 of the year's
// annex into rows 16 to 39 (the special row 23, DED14), DED26 last.
const TTablaActividades kActividades2011 = {
    QList<TFilaActividad>{{{"C0842", "C0844", nullptr}, nullptr}} + kTecleadas.mid(1) +
        QList<TFilaActividad>{
            {{"C0945", "C0946", "C0947"}, nullptr}, {{"C0960", "C0961", "C0962"}, nullptr},
            {{"C0792", "C0793", "C0794"}, "DED1"}, {{"C0795", "C0796", "C0797"}, "DED2"},
            {{"C0798", "C0799", "C0800"}, "DED3"}, {{"C0807", "C0808", "C0809"}, "DED6"},
            {{"C0810", "C0811", "C0812"}, "DED7"}, {{"C0816", "C0817", "C0818"}, "DED9"},
            {{"C0819", "C0820", "C0821"}, "DED10"}, {{"C0993", "C0994", "C0995"}, "DED14"},
            {{"C0183", "C0185", "C0186"}, "DED16"}, {{"C0188", "C0189", "C0190"}, "DED17"},
            {{"C0534", "C0535", "C0536"}, "DED18"}, {{"C0546", "C0548", "C0549"}, "DED22"},
            {{"C0963", "C0964", "C0965"}, "DED29"}, {{"C0966", "C0967", "C0968"}, "DED30"},
            {{"C0969", "C0970", "C0971"}, "DED31"}, {{"C0972", "C0973", "C0975"}, "DED32"},
            {{"C0976", "C0977", "C0978"}, "DED33"}, {{"C0537", "C0538", "C0539"}, "DED34"},
            {{"C0540", "C0541", "C0542"}, "DED35"}, {{"C0543", "C0544", "C0545"}, "DED36"},
            {{"C0551", "C0580", "C0593"}, "DED37"}, {{"C0901", "C0902", "C0903"}, "DED38"},
            {{"C0917", "C0918", "C0919"}, "DED39"}} +
        kAnexo26,
    {23}};

const TTablaActividades& TablaActividades(const TContextoImpuesto200& c) {
  const int ano = c.Casillas.Diseno().Ejercicio;
  return ano == 2009 ? kActividades2009 : ano == 2011 ? kActividades2011 : kActividades;
}

const QList<TFilaDeduccion200> kDonativos = {
    {"C0929", "C0930", "C0931"}, {"C0942", "C0943", "C0944"}, {"C0294", "C0295", "C0296"},
    {"C0066", "C0074", "C0084"}, {"C1631", "C1632", "C1633"}, {"C1158", "C1159", "C1160"},
    {"C0201", "C0202", "C0203"}, {"C0904", "C0905", "C0906"}, {"C0990", "C0991", "C0992"}};
// The 2011 form adds a tenth row.
const QList<TFilaDeduccion200> kDonativos2011 = kDonativos + QList<TFilaDeduccion200>{{"C0997", "C0998", "C0999"}};

QList<TFilaDeduccion200> Filas(const TTablaActividades& t, int Desde, int Hasta) {
  QList<TFilaDeduccion200> f;
  for (int i = Desde; i <= Hasta; ++i) f << t.Filas[i - 1].Fila;
  return f;
}

}  // namespace

void CalcularDeduccion42LIS2010(TContextoImpuesto200& c) {
  const double limite = R(V(c, "C0582") - V(c, "C0583"));
  const TTotalesDeduccion200 t = AplicarDeducciones200(c, De2011(c) ? kReinversion2011 : kReinversion, limite, 1, {});
  c.Casillas.PonerImporte(N("C0841"), t.Disponible);
  c.Casillas.PonerImporte(N("C1399"), t.Aplicado);
  c.Casillas.PonerImporte(N("C0585"), t.Aplicado);
  c.Casillas.PonerImporte(N("C0843"), t.Pendiente);
}

void CalcularDeduccionesActividades2010(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  const TTablaActividades& tabla = TablaActividades(c);
  // 1. The amounts generated in the year.
  // The 2011 form reads no LIM2, takes LIM1 unrounded and writes DED26
  // only when positive.
  const bool de2011 = De2011(c);
  QStringList campos{N("LIM1")};
  if (!de2011) campos << N("LIM2");
  for (const TFilaActividad& f : tabla.Filas)
    if (f.Columna) campos << N(f.Columna);
  QVariantMap r;
  double l = 0;
  if (LeerRegistroAnexo200(166, c.Estado.Periodo, campos, r)) {
    l = de2011 ? r.value(N("LIM1")).toDouble() : R(r.value(N("LIM1")).toDouble() + r.value(N("LIM2")).toDouble());
    for (const TFilaActividad& f : tabla.Filas) {
      if (!f.Columna) continue;
      const double d = r.value(N(f.Columna)).toDouble();
      const bool escribir = de2011 && qstrcmp(f.Columna, "DED26") == 0 ? d > 0 : d != 0;
      if (escribir) k.PonerImporte(N(f.Fila.Disponible), d);
    }
  }
  // 2 and 3. The share and the two limits: in 2011 60 per cent for a tax
  // period begun on 6 March 2011 or later.
  const double cuota = V(c, "C0582");
  const int alta = de2011 && c.Estado.FechaInicial >= 20110306 ? 60 : 50;
  const int parte = R(l - R(cuota * 0.1)) >= 0 ? alta : 35;
  const double base = R(cuota - V(c, "C0583") - V(c, "C0585") - V(c, "C0584"));
  auto acotar = [base](double x) { return std::max(base <= x ? base : x, 0.0); };
  double general = acotar(R(cuota * parte / 100));
  double especial = acotar(R(cuota * 35 / 100));
  const TReglasDeduccion200 vacio{true, true};
  const int primeraEspecial = tabla.Especiales.first(), ultimaEspecial = tabla.Especiales.last();
  // 4. The rows before the special ones within the general limit.
  const TTotalesDeduccion200 primeras = AplicarDeducciones200(c, Filas(tabla, 1, primeraEspecial - 1), general, 1, vacio);
  general = R(general - primeras.Aplicado);
  // 5 and 6. The special rows within 35 per cent (no more than what is left
  // of the general limit), each taking from both what it applies.
  if (especial > general) especial = general;
  double disponibleEspecial = 0, aplicadoEspecial = 0, pendienteEspecial = 0;
  for (int n : tabla.Especiales) {
    const TFilaDeduccion200& e = tabla.Filas[n - 1].Fila;
    const double v = V(c, e.Disponible);
    double aplicado;
    if (v > especial) {
      aplicado = especial;
      general = R(general - especial);
      especial = 0;
    } else {
      aplicado = v;
      especial = R(especial - v);
      general = R(general - v);
    }
    if (R(aplicado) == 0)
      k.PonerTexto(N(e.Aplicado), QString());
    else
      k.PonerImporte(N(e.Aplicado), aplicado);
    const double pendiente = R(v - V(c, e.Aplicado));
    if (!e.Pendiente) {
      // No pending box on this row.
    } else if (pendiente == 0)
      k.PonerTexto(N(e.Pendiente), QString());
    else
      k.PonerImporte(N(e.Pendiente), pendiente);
    disponibleEspecial = R(disponibleEspecial + v);
    aplicadoEspecial = R(aplicadoEspecial + V(c, e.Aplicado));
    pendienteEspecial = R(pendienteEspecial + V(c, e.Pendiente));
  }
  // 7. The rows after them within what is left of the general limit.
  const TTotalesDeduccion200 ultimas = AplicarDeducciones200(
      c, Filas(tabla, ultimaEspecial + 1, static_cast<int>(tabla.Filas.size())), general, 1, vacio);
  // 8. The totals over every row, rounded after each addition.
  const double disponible = R(R(primeras.Disponible + disponibleEspecial) + ultimas.Disponible);
  const double aplicadoTotal = R(R(primeras.Aplicado + aplicadoEspecial) + ultimas.Aplicado);
  const double pendiente = R(R(primeras.Pendiente + pendienteEspecial) + ultimas.Pendiente);
  k.PonerImporte(N("C0831"), disponible);
  k.PonerImporte(N("C1358"), aplicadoTotal);
  k.PonerImporte(N("C0588"), aplicadoTotal);
  k.PonerImporte(N("C0832"), pendiente);
}

void CalcularDeduccionesDonativos2010(TContextoImpuesto200& c) {
  const double limite = R(V(c, "C0582") - V(c, "C0583") - V(c, "C0585") - V(c, "C0584") - V(c, "C0588"));
  const TTotalesDeduccion200 t = AplicarDeducciones200(c, De2011(c) ? kDonativos2011 : kDonativos, limite, 1, {});
  c.Casillas.PonerImporte(N("C0598"), t.Disponible);
  c.Casillas.PonerImporte(N("C1370"), t.Aplicado);
  c.Casillas.PonerImporte(N("C0565"), t.Aplicado);
  c.Casillas.PonerImporte(N("C0895"), t.Pendiente);
}

void LeerDonativosPendientes2010(TContextoImpuesto200& c) {
  // The 2009 form carries rows 1 to 7 only, the 2011 form rows 1 to 9.
  const int ano = c.Casillas.Diseno().Ejercicio;
  const int filas = ano == 2009 ? 7 : ano == 2011 ? 9 : 8;
  for (int i = 0; i < filas; ++i) {
    QString texto;
    if (LeerCasillaGrabada(c.Estado.FicheroSocA, c.Estado.PeriodoAnterior, N(kDonativos[i].Pendiente), texto))
      c.Casillas.PonerValor(N(kDonativos[i].Disponible), ImporteDeTexto200(texto));
  }
}
