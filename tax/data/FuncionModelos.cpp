#include "tax/data/FuncionModelos.h"

#include <initializer_list>

#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Referencias.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/SalidaBorradores.h"

namespace {

const QString kX = QStringLiteral("X");

QString Item(const char* Base, int n) { return QLatin1String(Base) + QString::number(n); }

// A value that is zero leaves its item empty; the "always" forms write it.
void Importe(const QString& Item, double Valor) {
  if (!ImporteNulo(Valor)) TextoBorrador(Item, ImporteBorrador(Valor));
}
void ImporteSiempre(const QString& Item, double Valor) { TextoBorrador(Item, ImporteBorrador(Valor)); }
void Numero(const QString& Item, double Valor) {
  if (Valor != 0) TextoBorrador(Item, NumeroBorrador(Valor));
}
void Marca(const QString& Item, bool Marcada) {
  if (Marcada) TextoBorrador(Item, kX);
}
void Texto(const QString& Item, const QString& Valor) { TextoBorrador(Item, Valor); }

void Identificacion(int Ano, const QString& Periodo, const QString& NIF, const QString& Nombre) {
  Texto(QStringLiteral("EtiEjercicio"), QString::number(Ano));
  Texto(QStringLiteral("EtiPeriodo"), Periodo);
  Texto(QStringLiteral("EtiNif"), NIF);
  Texto(QStringLiteral("EtiNombre"), Nombre);
}

void Complementaria(bool Es, const QString& Justificante) {
  if (!Es) return;
  Texto(QStringLiteral("EtiComplementaria"), kX);
  Texto(QStringLiteral("EtiJustificante"), Justificante);
}

// Selects a page of the report (the first with no page name: the project
// is loaded again), clears its texts and gives it its picture; the first
// page is marked as a draft.
void Pagina(const QString& Especificacion, const QString& Pagina, const QString& Proyecto,
            const QString& Imagen) {
  OperacionBorrador(0, Especificacion, Pagina);
  OperacionBorrador(7, QString(), QString());
  FondoBorrador(Proyecto, Imagen);
  if (Pagina.isEmpty()) Texto(QStringLiteral("EtiBorrador"), QStringLiteral("Borrador"));
}

// The payment marks of Modelos 111 and 123.
void PagoRetenciones(double AIngresar, bool Efectivo, bool AdeudoenCuenta, const QString& CCC) {
  Marca(QStringLiteral("EtiNegativa"), ImporteNulo(AIngresar));
  if (ImporteNulo(AIngresar)) return;
  Marca(QStringLiteral("EtiEfectivo"), Efectivo);
  Marca(QStringLiteral("EtiAdeudo"), AdeudoenCuenta);
  Texto(QStringLiteral("EtiCCC"), CCC);
}

bool En(int n, std::initializer_list<int> Lista) {
  for (int v : Lista)
    if (v == n) return true;
  return false;
}

// Page 2 of the 303 from 2014 and its follow-on pages: two activities of
// the simplified regime under the item numbers 1 and 2.
void ActividadesModulos(const RegistroBorrador303_2014& r, int Primera) {
  for (int k = 1; k <= 2; ++k) {
    const int a = Primera + k - 1;
    if (r.Codigos[a] != 0) Texto(Item("EtiCodigo", k), EnteroATexto(r.Codigos[a], 2));
    for (int n = 1; n <= 33; ++n) {
      const QString item = Item("EtiModulo", k) + QLatin1Char('_') + QString::number(n);
      if (En(n, {2, 4, 8, 9, 10, 11, 12, 13, 14, 24, 25, 28, 30})) Numero(item, r.ImpModulos[a][n]);
      else Importe(item, r.ImpModulos[a][n]);
    }
    Texto(Item("EtiEpigrafe", k), r.Epigrafes[a]);
  }
}

}  // namespace

// ------------------------------------------------------------ Modelo 111

void InicializarBorrador111(RegistroBorrador111& Registro) { Registro = RegistroBorrador111(); }

void ImprimirBorrador111(RegistroBorrador111 r) {
  const QString proyecto = r.NuevaVersion ? QStringLiteral("MODELO111") : QStringLiteral("MODELO110_2");
  const QString imagen = r.NuevaVersion ? QStringLiteral("I111.JPG") : QStringLiteral("I110_2.JPG");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(proyecto + QStringLiteral(",Modelo110"), QString(), proyecto, imagen);
    Texto(QStringLiteral("Modelo"), r.Mensual || r.Ano >= 2011 ? QStringLiteral("111") : QStringLiteral("110"));
    Identificacion(r.Ano, PeriodoBorrador(r.Mensual, r.Periodo), r.NIF, r.Nombre);
    // The tenth line of the arrays has no place on the form.
    for (int n = 1; n <= 9; ++n) {
      Numero(Item("EtiPerceptores", n), r.Perceptores[n]);
      Importe(Item("EtiPercepciones", n), r.Bases[n]);
      Importe(Item("EtiRetenciones", n), r.Retenciones[n]);
    }
    ImporteSiempre(QStringLiteral("EtiTotalLiquidacion1"), r.TotalRetenciones);
    Importe(QStringLiteral("EtiDeducciones"), r.ADeducir);
    ImporteSiempre(QStringLiteral("EtiTotalLiquidacion2"), r.AIngresar);
    ImporteSiempre(QStringLiteral("EtiTotalLiquidacion3"), r.AIngresar);
    PagoRetenciones(r.AIngresar, r.Efectivo, r.AdeudoenCuenta, r.CCC);
    Complementaria(r.Complementaria, r.Justificante);
    Texto(QStringLiteral("EtiLocalidadFecha"), LugarFechaBorrador(r.Poblacion, r.Fecha));
    SalidaBorrador(SalidaBorradorConGrabacion(r), QStringLiteral("Modelo110"), QStringLiteral("Pagina1"),
                   QStringLiteral("Modelo111"), true);
  }
}

// ------------------------------------------------------------ Modelo 115

void InicializarBorrador115(RegistroBorrador115& Registro) { Registro = RegistroBorrador115(); }

void ImprimirBorrador115(RegistroBorrador115 r) {
  const QString proyecto = QStringLiteral("MODELO115_2");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(proyecto + QStringLiteral(",Modelo115"), QString(), proyecto, QStringLiteral("I115_2.JPG"));
    QString delegacion, administracion;
    NombreDelegacion(r.CodAdmin, delegacion);
    NombreAdministracion(r.CodAdmin, administracion);
    Texto(QStringLiteral("EtiDelegacion"), delegacion);
    Texto(QStringLiteral("EtiAdministracion"), administracion);
    Texto(QStringLiteral("EtiCodigo"), EnteroATexto(r.CodAdmin, 5));
    Identificacion(r.Ano, PeriodoBorrador(r.Mensual, r.Periodo), r.NIF, r.Nombre);
    DomicilioBorrador({r.Via, r.Domicilio, r.Numero, r.Escalera, r.Piso, r.Puerta, r.Telefono, r.Poblacion,
                       r.Provincia, r.Postal});
    Numero(QStringLiteral("EtiPerceptores"), r.Perceptores);
    Importe(QStringLiteral("EtiBase"), r.Base);
    Importe(QStringLiteral("EtiRetenciones"), r.Retenciones);
    Importe(QStringLiteral("EtiADeducir"), r.ADeducir);
    ImporteSiempre(QStringLiteral("EtiAIngresar"), r.AIngresar);
    ImporteSiempre(QStringLiteral("EtiImporte"), r.AIngresar);
    // Without a debit the return is paid in cash, whatever its result.
    Marca(QStringLiteral("EtiEfectivo"), !r.AdeudoenCuenta);
    if (r.AdeudoenCuenta && !ImporteNulo(r.AIngresar)) {
      Marca(QStringLiteral("EtiEfectivo"), r.Efectivo);
      Texto(QStringLiteral("EtiAdeudo"), kX);
      Texto(QStringLiteral("EtiCCC"), r.CCC);
    }
    Complementaria(r.Complementaria, r.Justificante);
    Texto(QStringLiteral("EtiFecha"), FechaBorrador(r.Fecha));
    SalidaBorrador(SalidaBorradorConGrabacion(r), QStringLiteral("Modelo115"), QStringLiteral("Pagina1"),
                   QStringLiteral("Modelo115"), true);
  }
}

// ------------------------------------------------------------ Modelo 123

void InicializarBorrador123(RegistroBorrador123& Registro) { Registro = RegistroBorrador123(); }

void ImprimirBorrador123(RegistroBorrador123 r) {
  const QString proyecto = r.NuevaVersion ? QStringLiteral("MODELO123_3") : QStringLiteral("MODELO123_2");
  const QString imagen = r.NuevaVersion ? QStringLiteral("I123.JPG") : QStringLiteral("I123_2.JPG");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(proyecto + QStringLiteral(",Modelo123"), QString(), proyecto, imagen);
    Identificacion(r.Ano, PeriodoBorrador(r.Mensual, r.Periodo), r.NIF, r.Nombre);
    Numero(QStringLiteral("EtiPerceptores"), r.Perceptores);
    Importe(QStringLiteral("EtiBase"), r.Base);
    Importe(QStringLiteral("EtiRetenciones"), r.Retencion);
    Importe(QStringLiteral("EtiIngresosAnteriores"), r.Ingresos);
    Importe(QStringLiteral("EtiRegularizacion"), r.Regularizacion);
    ImporteSiempre(QStringLiteral("EtiTotalRetenciones"), r.TotalRetenciones);
    Importe(QStringLiteral("EtiADeducir"), r.ADeducir);
    ImporteSiempre(QStringLiteral("EtiResultado"), r.AIngresar);
    ImporteSiempre(QStringLiteral("EtiAIngresar"), r.AIngresar);
    PagoRetenciones(r.AIngresar, r.Efectivo, r.AdeudoenCuenta, r.CCC);
    Complementaria(r.Complementaria, r.Justificante);
    Texto(QStringLiteral("EtiLocalidadFecha"), LugarFechaBorrador(r.Poblacion, r.Fecha));
    SalidaBorrador(SalidaBorradorConGrabacion(r), QStringLiteral("Modelo123"), QStringLiteral("Pagina1"),
                   QStringLiteral("Modelo123"), true);
  }
}

// ------------------------------------------------------------ Modelo 130

void InicializarBorrador130(RegistroBorrador130& Registro) { Registro = RegistroBorrador130(); }

void ImprimirBorrador130(RegistroBorrador130 r) {
  const QString proyecto = QStringLiteral("MODELO130");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(proyecto + QStringLiteral(",Modelo130"), QString(), proyecto, QStringLiteral("I130.JPG"));
    Identificacion(r.Ano, QString::number(r.Periodo), r.NIF, r.Nombre);
    for (int n = 1; n <= 19; ++n) Importe(Item("EtiCasilla", n), r.Casilla[n]);
    ImporteSiempre(QStringLiteral("EtiAIngresar"), r.AIngresar);
    Marca(QStringLiteral("EtiADeducir"), r.ADeducir);
    Marca(QStringLiteral("EtiNegativa"), r.Negativa);
    if (!r.ADeducir && !r.Negativa) {
      if (r.AdeudoenCuenta) {
        Texto(QStringLiteral("EtiAdeudo"), kX);
        Texto(QStringLiteral("EtiCCC"), r.CCC);
      } else {
        Texto(QStringLiteral("EtiEfectivo"), kX);
      }
    }
    Complementaria(r.Complementaria, r.Justificante);
    SalidaBorrador(SalidaBorradorDe(r), QStringLiteral("Modelo130"), QStringLiteral("Pagina1"), QStringLiteral("Modelo130"),
                   false);
  }
}

// ------------------------------------------------------------ Modelo 202

void InicializarBorrador202(RegistroBorrador202& Registro) { Registro = RegistroBorrador202(); }

void ImprimirBorrador202(RegistroBorrador202 r) {
  const QString proyecto = QStringLiteral("MODELO202_14");
  const QString informe = proyecto + QStringLiteral(",Modelo202_14");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(informe, QString(), proyecto, QStringLiteral("I202_1.JPG"));
    Texto(QStringLiteral("EtiEjercicio"), QString::number(r.Ano));
    Texto(QStringLiteral("EtiPeriodo"), QString::number(r.Periodo) + QLatin1Char('P'));
    Texto(QStringLiteral("EtiFechaInicio"), FechaATexto(r.FechaInicio));
    Texto(QStringLiteral("EtiCNAE"), r.CNAE);
    Texto(QStringLiteral("EtiNif"), r.NIF);
    Texto(QStringLiteral("EtiNombre"), r.Nombre);
    Texto(QStringLiteral("EtiGravamen"), r.Gravamen);
    for (int n = 0; n <= 8; ++n) Marca(Item("EtiMarca", n), r.Marcas[n] == QLatin1String("*"));
    // Boxes 10, 11, 12, 15, 35 and 41 have no place on the draft.
    for (int n = 1; n <= 42; ++n) {
      if (En(n, {10, 11, 12, 15, 35, 41})) continue;
      if (En(n, {17, 21, 24, 29})) Numero(Item("EtiCasilla", n), r.Casillas[n]);
      else Importe(Item("EtiCasilla", n), r.Casillas[n]);
    }
    Pagina(informe, QStringLiteral("Pagina2"), proyecto, QStringLiteral("I202_2.JPG"));
    Marca(QStringLiteral("EtiComplementaria"), r.Complementaria);
    if (!r.Justificante.isEmpty()) Texto(QStringLiteral("EtiJustificante"), r.Justificante);
    Marca(QStringLiteral("EtiNegativa"), r.Negativa);
    ImporteSiempre(QStringLiteral("EtiImporte"), r.AIngresar);
    Marca(QStringLiteral("EtiAdeudo"), r.AdeudoenCuenta);
    Marca(QStringLiteral("EtiDomiciliacion"), r.Domiciliacion);
    Texto(QStringLiteral("EtiNRC"), r.NRC);
    Texto(QStringLiteral("EtiCCC"), r.CCC);
    SalidaBorrador(SalidaBorradorDe(r), QStringLiteral("Modelo202_14"), QStringLiteral("Pagina1,Pagina2"),
                   QStringLiteral("Modelo202"), false);
  }
}

// ------------------------------------------------- Modelo 303 up to 2013

void InicializarBorrador303(RegistroBorrador303& Registro) { Registro = RegistroBorrador303(); }

void ImprimirBorrador303(RegistroBorrador303 r) {
  const QString proyecto = QStringLiteral("MODELO303");
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(proyecto + QStringLiteral(",Modelo303"), QString(), proyecto, QStringLiteral("I303.JPG"));
    Identificacion(r.Ano, PeriodoBorrador(r.Mensual, r.Periodo), r.NIF, r.Nombre);
    Texto(r.RegDevolucion ? QStringLiteral("EtiSi") : QStringLiteral("EtiNo"), kX);
    for (int n = 1; n <= 48; ++n) {
      if (En(n, {2, 5, 8, 11, 14, 17, 39})) Numero(Item("EtiCasilla", n), r.Casillas[n]);
      else Importe(Item("EtiCasilla", n), r.Casillas[n]);
    }
    Importe(QStringLiteral("EtiACompensar"), r.ACompensar);
    Marca(QStringLiteral("EtiSinActividad"), r.SinActividad);
    if (!ImporteNulo(r.AIngresar)) {
      ImporteSiempre(QStringLiteral("EtiAIngresar"), r.AIngresar);
      if (r.AdeudoenCuenta) Texto(QStringLiteral("EtiCCC"), r.CCC);
    }
    if (!ImporteNulo(r.ADevolver)) {
      ImporteSiempre(QStringLiteral("EtiADevolver"), r.ADevolver);
      Texto(QStringLiteral("EtiCCCDevolver"), r.CCCDevolver);
    }
    Complementaria(r.Complementaria, r.Justificante);
    Texto(QStringLiteral("EtiLugarFecha"), LugarFechaBorrador(r.Poblacion, r.Fecha));
    SalidaBorrador(SalidaBorradorDe(r), QStringLiteral("Modelo303"), QStringLiteral("Pagina1"), QStringLiteral("Modelo303"),
                   false);
  }
}

// --------------------------------------------------- Modelo 303 from 2014

void InicializarBorrador303_2014(RegistroBorrador303_2014& Registro) { Registro = RegistroBorrador303_2014(); }

void ImprimirBorrador303_2014(RegistroBorrador303_2014 r) {
  const QString proyecto = QStringLiteral("MODELO303_15");
  const QString informe = proyecto + QStringLiteral(",Modelo303_14");
  const auto nifNombre = [&r] {
    Texto(QStringLiteral("EtiNif"), r.NIF);
    Texto(QStringLiteral("EtiNombre"), r.Nombre);
  };
  for (int copia = 0; copia < r.Copias; ++copia) {
    Pagina(informe, QString(), proyecto, QStringLiteral("I303_1.JPG"));
    Identificacion(r.Ano, PeriodoBorrador(r.Mensual, r.Periodo), r.NIF, r.Nombre);
    for (int n = 1; n <= 16; ++n) Marca(Item("EtiMarca", n), r.Marcas[n]);
    if (r.FechaConcurso != 0) Texto(QStringLiteral("EtiFechaConcurso"), FechaATexto(r.FechaConcurso));
    for (int n = 1; n <= 46; ++n) {
      if (En(n, {2, 5, 8, 17, 20, 23})) Numero(Item("EtiCasilla", n), r.Casillas[n]);
      else Importe(Item("EtiCasilla", n), r.Casillas[n]);
    }

    Pagina(informe, QStringLiteral("Pagina2"), proyecto, QStringLiteral("I303_2.JPG"));
    nifNombre();
    ActividadesModulos(r, 1);
    for (int n = 47; n <= 58; ++n) Importe(Item("EtiCasilla", n), r.Casillas[n]);

    Pagina(informe, QStringLiteral("Pagina3"), proyecto, QStringLiteral("I303_3.JPG"));
    nifNombre();
    for (int k = 1; k <= 6; ++k) {
      Texto(Item("EtiActividad", k), r.Actividades[k]);
      Texto(Item("EtiClave", k), r.Claves[k]);
      Texto(Item("EtiEpigrafe", k), r.EpigrafesAc[k]);
    }
    Marca(QStringLiteral("EtiMarca17"), r.Marcas[17]);
    // Boxes 72, 73, 78 and 79 have no place on the draft.
    for (int n = 59; n <= 88; ++n) {
      if (En(n, {72, 73, 78, 79})) continue;
      if (n == 65) Numero(Item("EtiCasilla", n), r.Casillas[n]);
      else Importe(Item("EtiCasilla", n), r.Casillas[n]);
    }
    Importe(QStringLiteral("EtiACompensar"), r.ACompensar);
    Marca(QStringLiteral("EtiSinActividad"), r.SinActividad);
    if (!ImporteNulo(r.AIngresar)) {
      ImporteSiempre(QStringLiteral("EtiAIngresar"), r.AIngresar);
      Texto(QStringLiteral("EtiIBANAIngresar"), r.IBAN);
    }
    if (!ImporteNulo(r.ADevolver)) {
      ImporteSiempre(QStringLiteral("EtiADevolver"), r.ADevolver);
      Texto(QStringLiteral("EtiIBANADevolver"), r.IBAN);
    }
    Complementaria(r.Complementaria, r.Justificante);

    QString paginas = r.NumActividades > 0 ? QStringLiteral("Pagina1,Pagina2,Pagina3") : QStringLiteral("Pagina1,Pagina3");
    if (r.NumActividades > 2) {
      Pagina(informe, QStringLiteral("Pagina4"), proyecto, QStringLiteral("I303_4.JPG"));
      ActividadesModulos(r, 3);
      paginas += QStringLiteral(",Pagina4");
    }
    if (r.NumActividades > 4) {
      Pagina(informe, QStringLiteral("Pagina5"), proyecto, QStringLiteral("I303_4.JPG"));
      ActividadesModulos(r, 5);
      paginas += QStringLiteral(",Pagina5");
    }
    SalidaBorrador(SalidaBorradorDe(r), QStringLiteral("Modelo303_14"), paginas, QStringLiteral("Modelo303_15"), false);
  }
}
