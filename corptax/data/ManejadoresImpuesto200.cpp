#include "corptax/data/ManejadoresImpuesto200.h"

#include <QList>

#include "common/Mensajes.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/DeduccionesImpuesto200.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "data/Importes.h"

namespace {

double R(double x) { return RedondearImporte(x); }
QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }
double V(const TCasillasImpuesto& k, const char* Nombre) { return k.Importe(N(Nombre)); }
double Cero(double x) { return x < 0 ? 0.0 : x; }

// The negative bases of page 15 (pending, applied; the remainder is the
// chain's).
const QList<TFilaDeduccion200>& FilasBasesNegativas() {
  static const QList<TFilaDeduccion200> f = {
      {"C0640", "C0641", "C0548"}, {"C0643", "C0644", "C0645"}, {"C0646", "C0647", "C0648"},
      {"C0649", "C0650", "C0651"}, {"C0652", "C0653", "C0654"}, {"C0655", "C0656", "C0657"},
      {"C0658", "C0659", "C0660"}, {"C0661", "C0662", "C0663"}, {"C0664", "C0665", "C0666"},
      {"C0667", "C0668", "C0669"}, {"C0743", "C0747", "C0748"}, {"C0275", "C0276", "C0277"},
      {"C0608", "C0609", "C0610"}, {"C0704", "C0705", "C0706"}, {"C1113", "C1114", "C1115"},
      {"C0725", "C0726", "C0727"}, {"C0534", "C0535", "C0536"}};
  return f;
}

const QList<TFilaDeduccion200>* FilasAplicado(const QString& m) {
  if (m == QLatin1String("SalidaAplicadoBasesNegativas")) return &FilasBasesNegativas();
  if (m == QLatin1String("SalidaAplicado42LIS")) return &FilasDeduccion42LIS200();
  if (m == QLatin1String("SalidaAplicadoDonativos")) return &FilasDonativos200();
  if (m == QLatin1String("SalidaAplicadoIDI")) return &FilasDeduccionesIDI200();
  return nullptr;
}

bool Es(const QString& m, const char* Nombre) { return m == QLatin1String(Nombre); }

}  // namespace

void Salida18bis_1(TCasillasImpuesto& k) {
  k.PonerImporte(N("C0267"), V(k, "C0969") + V(k, "C0261") + V(k, "C0264"));
  k.PonerImporte(N("C0268"), V(k, "C0970") + V(k, "C0262") + V(k, "C0265"));
  k.PonerImporte(N("C0971"), V(k, "C0969") - V(k, "C0970"));
  k.PonerImporte(N("C0263"), V(k, "C0261") - V(k, "C0262"));
  k.PonerImporte(N("C0266"), V(k, "C0264") - V(k, "C0265"));
  k.PonerImporte(N("C0269"), V(k, "C0971") + V(k, "C0263") + V(k, "C0266"));
}

void Salida18bis_2(TCasillasImpuesto& k) {
  k.PonerImporte(N("C0538"), V(k, "C0503") + V(k, "C0270") + V(k, "C0273"));
  k.PonerImporte(N("C0539"), V(k, "C0522") + V(k, "C0271") + V(k, "C0274"));
  k.PonerImporte(N("C0523"), V(k, "C0503") - V(k, "C0522"));
  k.PonerImporte(N("C0272"), V(k, "C0270") - V(k, "C0271"));
  k.PonerImporte(N("C0537"), V(k, "C0273") - V(k, "C0274"));
  k.PonerImporte(N("C0546"), V(k, "C0523") + V(k, "C0272") + V(k, "C0537"));
}

void Salida18bis_3(TCasillasImpuesto& k) {
  k.PonerImporte(N("C0344"), V(k, "C0173") + V(k, "C0227") + V(k, "C0291"));
}

void Salida18bis_5(TCasillasImpuesto& k) {
  k.PonerImporte(N("C0255"), Cero(R(V(k, "C0253") - V(k, "C0254"))));
  k.PonerImporte(N("C0259"), Cero(R(V(k, "C0254") + V(k, "C0258"))));
}

double LimiteAplicado200(const TContextoImpuesto200& c, const QString& m) {
  const TCasillasImpuesto& k = c.Casillas;
  const QString& periodo = c.Estado.Periodo;
  if (Es(m, "SalidaAplicadoBasesNegativas")) {
    double l = V(k, "B0550");
    if (l < 0) return 0;
    const QVariant banda = LeerCampoAnexo200(456, periodo, N("VOLOPE"));
    if (banda.isValid() && banda.toInt() == 3) l = R(l * 50 / 100);
    if (banda.isValid() && banda.toInt() == 4) l = R(l * 25 / 100);
    return l;
  }
  if (Es(m, "SalidaAplicado42LIS")) {
    const double cuota = V(k, "C0582");
    const double diez = R(cuota * 10 / 100);
    double l = R(cuota * 25 / 100);
    QVariantMap r;
    if (LeerRegistroAnexo200(166, periodo, {N("LIM1"), N("LIM3")}, r) &&
        R(r.value(N("LIM1")).toDouble() + r.value(N("LIM3")).toDouble()) >= diez)
      l = R(cuota * 50 / 100);
    const double tope = R(cuota - V(k, "C0583"));
    if (tope < l) l = tope;
    return Cero(l);
  }
  const double resto = R(V(k, "C0582") - V(k, "C0583") - V(k, "C0585") - V(k, "C0584") - V(k, "C0588"));
  if (Es(m, "SalidaAplicadoIDI")) return Cero(resto);
  if (Es(m, "SalidaAplicadoDonativos")) {
    const double tope = R(resto - V(k, "C1082"));
    const double base = V(k, "B0552");
    const QVariant mece = LeerCampoAnexo200(456, periodo, N("MECE"));
    const double p = mece.isValid() && mece.toString().trimmed() == QLatin1String("*") ? R(base * 15 / 100 * 40 / 100)
                                                                                      : R(base * 10 / 100 * 35 / 100);
    return Cero(p <= tope ? p : tope);
  }
  return 0;
}

void ComprobarAplicado200(TContextoImpuesto200& c, const QString& m, int Fila) {
  const QList<TFilaDeduccion200>* filas = FilasAplicado(m);
  if (!filas || Fila < 1 || Fila > filas->size()) return;
  TCasillasImpuesto& k = c.Casillas;
  double limite = LimiteAplicado200(c, m);
  for (int j = 0; j < Fila - 1; ++j) limite = R(limite - V(k, (*filas)[j].Aplicado));
  const TFilaDeduccion200& f = (*filas)[Fila - 1];
  const QString aplicado = N(f.Aplicado);
  const double tecleado = k.Importe(aplicado), pendiente = V(k, f.Disponible);
  if (R(tecleado - limite) > 0) {
    MensajeAviso(QStringLiteral("No se puede aplicar un importe superior al límite"), QString());
    k.PonerImporte(aplicado, limite);
    if (R(k.Importe(aplicado) - pendiente) > 0) k.PonerImporte(aplicado, pendiente);
  } else if (R(tecleado - pendiente) > 0) {
    MensajeAviso(QStringLiteral("No se puede aplicar un importe superior al pendiente"), QString());
    k.PonerImporte(aplicado, pendiente);
  }
}

bool ManejadorConocido200(const QString& m) {
  static const QStringList propios = {QStringLiteral("Salida18bis"),   QStringLiteral("Salida18bis_1"),
                                      QStringLiteral("Salida18bis_2"), QStringLiteral("Salida18bis_3"),
                                      QStringLiteral("Salida18bis_4"), QStringLiteral("Salida18bis_5"),
                                      QStringLiteral("Salida18bis_7"), QStringLiteral("Calculo43"),
                                      QStringLiteral("SalidaPagina18")};
  return propios.contains(m) || EntradaCadena200(m) != nullptr ||
         (m.startsWith(QLatin1Char('C')) && m.endsWith(QLatin1String("Change")));
}

bool EjecutarManejador200(TContextoImpuesto200& c, const TDefinicionCasilla200& d) {
  const QString& m = d.Manejador;
  TCasillasImpuesto& k = c.Casillas;
  TEstadoImpuesto200& e = c.Estado;
  bool pagina18bis = true;
  if (Es(m, "Salida18bis"))
    CalcularImporte43(k, e);
  else if (Es(m, "Salida18bis_1"))
    Salida18bis_1(k);
  else if (Es(m, "Salida18bis_2"))
    Salida18bis_2(k);
  else if (Es(m, "Salida18bis_3"))
    Salida18bis_3(k);
  else if (Es(m, "Salida18bis_4"))
    Salida18bis_4(k, e);
  else if (Es(m, "Salida18bis_5"))
    Salida18bis_5(k);
  else if (Es(m, "Salida18bis_7")) {
    Calculo43(k, e);
    k.PonerImporte(N("C0259"), Cero(R(V(k, "C0254") + V(k, "C0258"))));
  } else if (Es(m, "Calculo43"))
    Calculo43(k, e);
  else
    pagina18bis = false;
  if (pagina18bis) {
    e.ModeloModificado = true;
    return true;
  }
  if (Es(m, "SalidaPagina18")) {
    SalidaPagina18(c, d.Tag);
    return true;
  }
  if (m.startsWith(QLatin1Char('C')) && m.endsWith(QLatin1String("Change"))) {
    CambioMarcaIngreso200(c, d.Nombre);
    return true;
  }
  const TEntradaCadena200* entrada = EntradaCadena200(m);
  if (!entrada) return false;
  if (entrada->Aplicado) ComprobarAplicado200(c, m, d.Tag);
  return EjecutarEntrada200(c, m, d.Tag);
}
