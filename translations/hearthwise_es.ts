<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ComparisonTable</name>
    <message>
        <source>Chance buying comes out ahead</source>
        <translation>Probabilidad de que comprar salga ganando</translation>
    </message>
    <message>
        <source>Break-even rent</source>
        <translation>Alquiler de equilibrio</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
    <message>
        <source>Saves money</source>
        <translation>Ahorra dinero</translation>
    </message>
    <message>
        <source>Amount saved</source>
        <translation>Cantidad ahorrada</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Renting</source>
        <translation>Alquilar</translation>
    </message>
    <message>
        <source>Toss-up</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Net worth if buying</source>
        <translation>Patrimonio neto si compra</translation>
    </message>
    <message>
        <source>Net worth if renting</source>
        <translation>Patrimonio neto si alquila</translation>
    </message>
    <message>
        <source>Advantage of buying at the horizon</source>
        <translation>Ventaja de comprar al final del horizonte</translation>
    </message>
    <message>
        <source>Break-even year</source>
        <translation>Año de equilibrio</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Cantidad prestada</translation>
    </message>
    <message>
        <source>Your Monthly Payment (P&amp;I)</source>
        <translation>Su pago mensual (C+I)</translation>
    </message>
    <message>
        <source>Total Expenditures if BUYING</source>
        <translation>Gastos totales si COMPRA</translation>
    </message>
    <message>
        <source>Total Effective Cost if BUYING</source>
        <translation>Costo efectivo total si COMPRA</translation>
    </message>
    <message>
        <source>Total Cost if RENTING</source>
        <translation>Costo total si ALQUILA</translation>
    </message>
    <message>
        <source>≠ differs</source>
        <translation>≠ difiere</translation>
    </message>
    <message>
        <source>Expected advantage over the move years</source>
        <translation>Ventaja esperada en los años de mudanza</translation>
    </message>
    <message>
        <source>Chance buying is ahead at the move</source>
        <translation>Probabilidad de que comprar vaya por delante al mudarse</translation>
    </message>
    <message>
        <source>Moves in year %1</source>
        <translation>Se muda en el año %1</translation>
    </message>
</context>
<context>
    <name>MoveYearSentences</name>
    <message>
        <source>in year %1</source>
        <translation>en el año %1</translation>
    </message>
    <message>
        <source>between year %1 and year %2, most likely in year %3</source>
        <translation>entre el año %1 y el año %2, lo más probable en el año %3</translation>
    </message>
    <message>
        <source>If you move %1, buying is expected to be ahead by %2, and comes out ahead with a chance of %3.</source>
        <translation>Si se muda %1, se espera que comprar vaya por delante en %2, y sale ganando con una probabilidad del %3.</translation>
    </message>
    <message>
        <source>If you move %1, renting is expected to be ahead by %2, and buying comes out ahead with a chance of %3.</source>
        <translation>Si se muda %1, se espera que alquilar vaya por delante en %2, y comprar sale ganando con una probabilidad del %3.</translation>
    </message>
    <message>
        <source>If you move %1, buying and renting are expected to come out level, and buying comes out ahead with a chance of %2.</source>
        <translation>Si se muda %1, se espera que comprar y alquilar queden a la par, y comprar sale ganando con una probabilidad del %2.</translation>
    </message>
    <message>
        <source>Sold in year %1</source>
        <translation>Vendida en el año %1</translation>
    </message>
    <message>
        <source>Sold in a year each future draws between year %1 and year %2, most likely year %3</source>
        <translation>Vendida en un año que cada futuro sortea entre el año %1 y el año %2, lo más probable el año %3</translation>
    </message>
    <message>
        <source>%1: buying comes out ahead in %2 of them, and is ahead by %3 on average.</source>
        <translation>%1: comprar sale ganando en el %2 de ellos, y va por delante en %3 de promedio.</translation>
    </message>
    <message>
        <source>%1: buying comes out ahead in %2 of them; on average renting is ahead by %3.</source>
        <translation>%1: comprar sale ganando en el %2 de ellos; de promedio, alquilar va por delante en %3.</translation>
    </message>
    <message>
        <source>%1: buying comes out ahead in %2 of them, and the two are level on average.</source>
        <translation>%1: comprar sale ganando en el %2 de ellos, y de promedio ambos quedan a la par.</translation>
    </message>
</context>
<context>
    <name>NetWorthAssumptionsPanel</name>
    <message>
        <source>Simple (one rate)</source>
        <translation>Simple (una sola tasa)</translation>
    </message>
    <message>
        <source>Federal returns</source>
        <translation>Declaraciones federales</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Soltero</translation>
    </message>
    <message>
        <source>Married filing jointly</source>
        <translation>Casados, declaración conjunta</translation>
    </message>
    <message>
        <source>Married filing separately</source>
        <translation>Casados, declaración por separado</translation>
    </message>
    <message>
        <source>Head of household</source>
        <translation>Cabeza de familia</translation>
    </message>
    <message>
        <source>Sell the home</source>
        <translation>Vender la vivienda</translation>
    </message>
    <message>
        <source>Keep it and rent it out</source>
        <translation>Conservarla y alquilarla</translation>
    </message>
</context>
<context>
    <name>OneOffCostsSummary</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Year %1: %2</source>
        <translation>Año %1: %2</translation>
    </message>
    <message>
        <source>Year %1: %2, %3 % of it added to the value</source>
        <translation>Año %1: %2, el %3&#xa0;% sumado al valor</translation>
    </message>
</context>
<context>
    <name>hw</name>
    <message>
        <source>the years after the loan&apos;s term</source>
        <translation>los años posteriores al plazo del préstamo</translation>
    </message>
    <message>
        <source>what invested money earns</source>
        <translation>lo que rinde el dinero invertido</translation>
    </message>
    <message>
        <source>the costs of buying and selling</source>
        <translation>los costos de comprar y vender</translation>
    </message>
    <message>
        <source>upkeep and association fees</source>
        <translation>el mantenimiento y las cuotas de la asociación</translation>
    </message>
    <message>
        <source>mortgage insurance</source>
        <translation>el seguro hipotecario</translation>
    </message>
    <message>
        <source>renter&apos;s insurance</source>
        <translation>el seguro del inquilino</translation>
    </message>
    <message>
        <source>the tax saving after the standard deduction</source>
        <translation>el ahorro de impuestos después de la deducción estándar</translation>
    </message>
    <message>
        <source>tax on gains</source>
        <translation>el impuesto sobre las ganancias</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Investment return</source>
        <translation>Rendimiento de la inversión</translation>
    </message>
    <message>
        <source>Buying and selling costs</source>
        <translation>Costos de compra y venta</translation>
    </message>
    <message>
        <source>Upkeep and HOA fees</source>
        <translation>Mantenimiento y cuotas de la HOA</translation>
    </message>
    <message>
        <source>Mortgage insurance</source>
        <translation>Seguro hipotecario</translation>
    </message>
    <message>
        <source>Renter&apos;s insurance</source>
        <translation>Seguro del inquilino</translation>
    </message>
    <message>
        <source>Income-tax saving</source>
        <translation>Ahorro en el impuesto sobre la renta</translation>
    </message>
    <message>
        <source>Tax on gains</source>
        <translation>Impuesto sobre las ganancias</translation>
    </message>
    <message>
        <source>Classic answer (costs only)</source>
        <translation>Respuesta clásica (solo costos)</translation>
    </message>
    <message>
        <source>Years after the loan&apos;s term</source>
        <translation>Años posteriores al plazo del préstamo</translation>
    </message>
    <message>
        <source>Net-worth answer</source>
        <translation>Respuesta del patrimonio neto</translation>
    </message>
    <message>
        <source>buying ahead by %1</source>
        <translation>comprar va por delante en %1</translation>
    </message>
    <message>
        <source>renting ahead by %1</source>
        <translation>alquilar va por delante en %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>igualados</translation>
    </message>
    <message>
        <source>%1, towards buying</source>
        <translation>%1, hacia comprar</translation>
    </message>
    <message>
        <source>%1, towards renting</source>
        <translation>%1, hacia alquilar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>The classic comparison counts costs only and says buying saves %1</source>
        <translation>La comparación clásica solo cuenta costos y dice que comprar ahorra %1</translation>
    </message>
    <message>
        <source>The classic comparison counts costs only and says renting saves %1</source>
        <translation>La comparación clásica solo cuenta costos y dice que alquilar ahorra %1</translation>
    </message>
    <message>
        <source>The classic comparison counts costs only and calls it a toss-up</source>
        <translation>La comparación clásica solo cuenta costos y lo considera un empate</translation>
    </message>
    <message>
        <source>; counting what each household would own, buying comes out %1 ahead.</source>
        <translation>; contando lo que poseería cada hogar, comprar sale %1 por delante.</translation>
    </message>
    <message>
        <source>; counting what each household would own, renting comes out %1 ahead.</source>
        <translation>; contando lo que poseería cada hogar, alquilar sale %1 por delante.</translation>
    </message>
    <message>
        <source>; counting what each household would own, the two come out level.</source>
        <translation>; contando lo que poseería cada hogar, ambos salen igualados.</translation>
    </message>
    <message>
        <source>%1 (%2 towards buying)</source>
        <translation>%1 (%2 hacia comprar)</translation>
    </message>
    <message>
        <source>%1 (%2 towards renting)</source>
        <translation>%1 (%2 hacia alquilar)</translation>
    </message>
    <message>
        <source>The difference is %1.</source>
        <translation>La diferencia es %1.</translation>
    </message>
    <message>
        <source>Most of the difference is %1.</source>
        <translation>La mayor parte de la diferencia es %1.</translation>
    </message>
    <message>
        <source>Current Rent</source>
        <translation>Alquiler actual</translation>
    </message>
    <message>
        <source>Annual Rent Increase</source>
        <translation>Aumento anual del alquiler</translation>
    </message>
    <message>
        <source>Annual Rent Increase (%)</source>
        <translation>Aumento anual del alquiler (%)</translation>
    </message>
    <message>
        <source>Purchase Price of Home</source>
        <translation>Precio de compra de la vivienda</translation>
    </message>
    <message>
        <source>Down Payment Percentage</source>
        <translation>Porcentaje de pago inicial</translation>
    </message>
    <message>
        <source>Down Payment Percentage (%)</source>
        <translation>Porcentaje de pago inicial (%)</translation>
    </message>
    <message>
        <source>Term of Mortgage Loan in Years</source>
        <translation>Plazo de la hipoteca en años</translation>
    </message>
    <message>
        <source>Interest Rate on Mortgage</source>
        <translation>Tasa de interés de la hipoteca</translation>
    </message>
    <message>
        <source>Interest Rate on Mortgage (%)</source>
        <translation>Tasa de interés de la hipoteca (%)</translation>
    </message>
    <message>
        <source>Years You Will Own Before Selling</source>
        <translation>Años de propiedad antes de vender</translation>
    </message>
    <message>
        <source>Annual Home Appreciation Rate</source>
        <translation>Revalorización de la vivienda</translation>
    </message>
    <message>
        <source>Annual Home Appreciation Rate (%)</source>
        <translation>Revalorización de la vivienda (%)</translation>
    </message>
    <message>
        <source>Annual Property Tax Rate</source>
        <translation>Impuesto predial anual</translation>
    </message>
    <message>
        <source>Annual Property Tax Rate (%)</source>
        <translation>Impuesto predial anual (%)</translation>
    </message>
    <message>
        <source>Annual Homeowners Insurance</source>
        <translation>Seguro anual de la vivienda</translation>
    </message>
    <message>
        <source>Federal Tax Rate</source>
        <translation>Impuesto federal</translation>
    </message>
    <message>
        <source>Federal Tax Rate (%)</source>
        <translation>Impuesto federal (%)</translation>
    </message>
    <message>
        <source>&amp;Investment return</source>
        <translation>Rendimiento de la &amp;inversión</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% al año</translation>
    </message>
    <message>
        <source>Yearly return on invested money</source>
        <translation>Rendimiento anual del dinero invertido</translation>
    </message>
    <message>
        <source>Typically 4 to 7 for a mix of stocks and bonds, less for savings accounts.</source>
        <translation>Lo habitual es de 4 a 7 para una combinación de acciones y bonos, menos para cuentas de ahorro.</translation>
    </message>
    <message>
        <source>&amp;Buying costs</source>
        <translation>Costos de co&amp;mpra</translation>
    </message>
    <message>
        <source>% of the price</source>
        <translation>% del precio</translation>
    </message>
    <message>
        <source>Closing costs at purchase, as a percentage of the price</source>
        <translation>Gastos de cierre al comprar, como porcentaje del precio</translation>
    </message>
    <message>
        <source>Typically 2 to 5.</source>
        <translation>Lo habitual es de 2 a 5.</translation>
    </message>
    <message>
        <source>&amp;Selling costs</source>
        <translation>Costos de &amp;venta</translation>
    </message>
    <message>
        <source>% of the sale price</source>
        <translation>% del precio de venta</translation>
    </message>
    <message>
        <source>Costs of selling, as a percentage of the sale price</source>
        <translation>Costos de vender, como porcentaje del precio de venta</translation>
    </message>
    <message>
        <source>Typically 5 to 8, most of it the agent&apos;s commission.</source>
        <translation>Lo habitual es de 5 a 8, la mayor parte la comisión de la agencia.</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>Man&amp;tenimiento</translation>
    </message>
    <message>
        <source>% of the value a year</source>
        <translation>% del valor al año</translation>
    </message>
    <message>
        <source>Upkeep per year, as a percentage of the home&apos;s value</source>
        <translation>Mantenimiento anual, como porcentaje del valor de la vivienda</translation>
    </message>
    <message>
        <source>Typically 1 to 2, more for an older home.</source>
        <translation>Lo habitual es de 1 a 2, más en una vivienda antigua.</translation>
    </message>
    <message>
        <source>&amp;HOA fees</source>
        <translation>Cuotas de la &amp;HOA</translation>
    </message>
    <message>
        <source>a month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>Homeowners association fees per month</source>
        <translation>Cuotas mensuales de la asociación de propietarios</translation>
    </message>
    <message>
        <source>0 for most houses, often $200 to $400 for a condominium.</source>
        <translation>0 en la mayoría de las casas; a menudo de $200 a $400 en un condominio.</translation>
    </message>
    <message>
        <source>Mortgage insurance (&amp;PMI)</source>
        <translation>Seguro hipotecario (&amp;PMI)</translation>
    </message>
    <message>
        <source>% of the loan a year</source>
        <translation>% del préstamo al año</translation>
    </message>
    <message>
        <source>Mortgage insurance per year, as a percentage of the amount borrowed</source>
        <translation>Seguro hipotecario anual, como porcentaje de la cantidad prestada</translation>
    </message>
    <message>
        <source>Typically 0.3 to 1.5; paid while the loan is above 80 % of the price.</source>
        <translation>Lo habitual es de 0,3 a 1,5; se paga mientras el préstamo supera el 80 % del precio.</translation>
    </message>
    <message>
        <source>&amp;Renter&apos;s insurance</source>
        <translation>Seguro del in&amp;quilino</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>al año</translation>
    </message>
    <message>
        <source>Renter&apos;s insurance per year</source>
        <translation>Seguro anual del inquilino</translation>
    </message>
    <message>
        <source>Typically $150 to $300.</source>
        <translation>Lo habitual es de $150 a $300.</translation>
    </message>
    <message>
        <source>Capital &amp;gains tax</source>
        <translation>Impuesto sobre &amp;ganancias</translation>
    </message>
    <message>
        <source>% of the gain</source>
        <translation>% de la ganancia</translation>
    </message>
    <message>
        <source>Tax on gains when the home or the investments are sold</source>
        <translation>Impuesto sobre las ganancias al vender la vivienda o las inversiones</translation>
    </message>
    <message>
        <source>Typically 15; 0 or 20 at low or high incomes.</source>
        <translation>Lo habitual es 15; 0 o 20 con ingresos bajos o altos.</translation>
    </message>
    <message>
        <source>Home sale e&amp;xclusion</source>
        <translation>E&amp;xclusión por venta</translation>
    </message>
    <message>
        <source>of the gain</source>
        <translation>de la ganancia</translation>
    </message>
    <message>
        <source>Gain on the sale of the home that is free of tax</source>
        <translation>Ganancia de la venta de la vivienda que está libre de impuestos</translation>
    </message>
    <message>
        <source>$250,000 for a single owner, $500,000 for a married couple.</source>
        <translation>$250.000 para un propietario soltero, $500.000 para un matrimonio.</translation>
    </message>
    <message>
        <source>S&amp;tandard deduction</source>
        <translation>Deducción e&amp;stándar</translation>
    </message>
    <message>
        <source>Deduction taken when not itemizing</source>
        <translation>Deducción que se toma cuando no se detallan las deducciones</translation>
    </message>
    <message>
        <source>About $15,000 for a single filer, $30,000 for a married couple.</source>
        <translation>Unos $15.000 para un contribuyente soltero y $30.000 para un matrimonio.</translation>
    </message>
    <message>
        <source>&amp;Other deductions</source>
        <translation>&amp;Otras deducciones</translation>
    </message>
    <message>
        <source>Other itemized deductions per year, such as state tax and gifts</source>
        <translation>Otras deducciones detalladas al año, como el impuesto estatal y los donativos</translation>
    </message>
    <message>
        <source>0 unless you itemize; state and local taxes or gifts to charity, for example.</source>
        <translation>0 salvo que detalle sus deducciones; por ejemplo, impuestos estatales y locales o donativos a organizaciones benéficas.</translation>
    </message>
    <message>
        <source>&amp;Appreciation volatility</source>
        <translation>Volatilidad de la re&amp;valorización</translation>
    </message>
    <message>
        <source>points a year</source>
        <translation>puntos al año</translation>
    </message>
    <message>
        <source>How far a year&apos;s home appreciation strays from its average: its standard deviation, in percentage points. Typically 3 to 8 for a single home. Accepted: 0 to 100.</source>
        <translation>Cuánto se aparta la revalorización de la vivienda de un año de su promedio: su desviación típica, en puntos porcentuales. Lo habitual es de 3 a 8 para una sola vivienda. Se admite: de 0 a 100.</translation>
    </message>
    <message>
        <source>&amp;Return volatility</source>
        <translation>Volatilidad del rendi&amp;miento</translation>
    </message>
    <message>
        <source>How far a year&apos;s investment return strays from its average: its standard deviation, in percentage points. About 15 to 20 for stocks, 5 for bonds. Accepted: 0 to 100.</source>
        <translation>Cuánto se aparta el rendimiento de la inversión de un año de su promedio: su desviación típica, en puntos porcentuales. Unos 15 a 20 para acciones, 5 para bonos. Se admite: de 0 a 100.</translation>
    </message>
    <message>
        <source>&amp;Correlation</source>
        <translation>Co&amp;rrelación</translation>
    </message>
    <message>
        <source>of appreciation and return</source>
        <translation>entre revalorización y rendimiento</translation>
    </message>
    <message>
        <source>How far home prices and investments move together: 1 in step, 0 unrelated, -1 opposite. Typically 0 to 0.5. Accepted: -1 to 1.</source>
        <translation>Cuánto se mueven juntos los precios de la vivienda y las inversiones: 1 al unísono, 0 sin relación, -1 en sentido contrario. Lo habitual es de 0 a 0,5. Se admite: de -1 a 1.</translation>
    </message>
    <message>
        <source>&amp;Paths</source>
        <translation>Tra&amp;yectorias</translation>
    </message>
    <message>
        <source>simulated futures</source>
        <translation>futuros simulados</translation>
    </message>
    <message>
        <source>How many futures are simulated. More give steadier chances and take longer; 10,000 take a moment. Accepted: 100 to 1,000,000.</source>
        <translation>Cuántos futuros se simulan. Más trayectorias dan probabilidades más estables y tardan más; 10.000 tardan un momento. Se admite: de 100 a 1.000.000.</translation>
    </message>
    <message>
        <source>S&amp;eed</source>
        <translation>S&amp;emilla</translation>
    </message>
    <message>
        <source>of the random draws</source>
        <translation>de los sorteos aleatorios</translation>
    </message>
    <message>
        <source>Where the random draws start: the same seed gives the same answer every time, another seed another sample. Accepted: a whole number from 0 to 9007199254740991.</source>
        <translation>Dónde empiezan los sorteos aleatorios: la misma semilla da siempre la misma respuesta, otra semilla, otra muestra. Se admite: un número entero de 0 a 9007199254740991.</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Alquiler</translation>
    </message>
    <message>
        <source>Rent increase</source>
        <translation>Aumento del alquiler</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Tasa de interés</translation>
    </message>
    <message>
        <source>Years until sale</source>
        <translation>Años hasta la venta</translation>
    </message>
    <message>
        <source>Home appreciation</source>
        <translation>Revalorización de la vivienda</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto sobre la propiedad</translation>
    </message>
    <message>
        <source>Selling costs</source>
        <translation>Costos de venta</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Taxes wor&amp;ked out</source>
        <translation>Cálculo de los impuestos (&amp;fiscal)</translation>
    </message>
    <message>
        <source>How income tax and the tax on gains are worked out: Simple, the Federal Tax Rate box times the home&apos;s deductions above the standard deduction and one rate on gains; Federal, each household&apos;s own federal return by year and filing status</source>
        <translation>Cómo se calculan el impuesto sobre la renta y el impuesto sobre las ganancias: Simple, la tasa de la casilla Impuesto federal por las deducciones de la vivienda por encima de la deducción estándar y una sola tasa sobre las ganancias; Federal, la propia declaración federal de cada hogar por año y estado civil</translation>
    </message>
    <message>
        <source>Federal for a household in the United States.</source>
        <translation>Federal para un hogar de los Estados Unidos.</translation>
    </message>
    <message>
        <source>Filin&amp;g status</source>
        <translation>Estado civil de tri&amp;butación</translation>
    </message>
    <message>
        <source>The household&apos;s filing status: Single, MarriedJointly, MarriedSeparately or HeadOfHousehold</source>
        <translation>El estado civil con el que declara el hogar: Single (soltero), MarriedJointly (casados, conjunta), MarriedSeparately (casados, por separado) o HeadOfHousehold (cabeza de familia)</translation>
    </message>
    <message>
        <source>MarriedJointly for most married couples.</source>
        <translation>MarriedJointly para la mayoría de los matrimonios.</translation>
    </message>
    <message>
        <source>&amp;Total household income</source>
        <translation>Ingre&amp;sos totales del hogar</translation>
    </message>
    <message>
        <source>in year 1</source>
        <translation>en el año 1</translation>
    </message>
    <message>
        <source>The household&apos;s income in year 1 other than investment income, before deductions</source>
        <translation>Los ingresos del hogar en el año 1 distintos de los de inversiones, antes de deducciones</translation>
    </message>
    <message>
        <source>Wages and salaries of everyone on the return; $80,000 to $150,000 for many couples.</source>
        <translation>Sueldos y salarios de todos los incluidos en la declaración; de $80.000 a $150.000 para muchas parejas.</translation>
    </message>
    <message>
        <source>Income growth e&amp;xpected</source>
        <translation>Crecimiento previsto de los in&amp;gresos</translation>
    </message>
    <message>
        <source>Yearly growth of the household&apos;s income</source>
        <translation>Crecimiento anual de los ingresos del hogar</translation>
    </message>
    <message>
        <source>Typically 2 to 4, about inflation plus a little.</source>
        <translation>Lo habitual es de 2 a 4, más o menos la inflación y algo más.</translation>
    </message>
    <message>
        <source>State le&amp;vy on income</source>
        <translation>Impuesto estatal sobre la &amp;renta</translation>
    </message>
    <message>
        <source>% of the income</source>
        <translation>% de los ingresos</translation>
    </message>
    <message>
        <source>State and local income tax, as a percentage of the household&apos;s income</source>
        <translation>Impuesto estatal y local sobre la renta, como porcentaje de los ingresos del hogar</translation>
    </message>
    <message>
        <source>0 in states without one, typically 3 to 9 elsewhere.</source>
        <translation>0 en los estados que no lo tienen; lo habitual es de 3 a 9 en los demás.</translation>
    </message>
    <message>
        <source>Tax year of year &amp;1</source>
        <translation>Año fiscal del año &amp;1</translation>
    </message>
    <message>
        <source>The calendar year of year 1, which decides the tax table each year uses</source>
        <translation>El año natural del año 1, que decide la tabla de impuestos que usa cada año</translation>
    </message>
    <message>
        <source>This year, or next year for a purchase late in the year.</source>
        <translation>Este año, o el próximo para una compra a finales de año.</translation>
    </message>
    <message>
        <source>Yearly ad&amp;justment of brackets</source>
        <translation>A&amp;juste anual de los tramos</translation>
    </message>
    <message>
        <source>Yearly rise of the brackets and deductions after the last published table</source>
        <translation>Subida anual de los tramos y las deducciones después de la última tabla publicada</translation>
    </message>
    <message>
        <source>Typically 2 to 3, with inflation.</source>
        <translation>Lo habitual es de 2 a 3, con la inflación.</translation>
    </message>
    <message>
        <source>there is no JSON value in it</source>
        <translation>no contiene ningún valor JSON</translation>
    </message>
    <message>
        <source>unexpected %1 after the end of the document</source>
        <translation>%1 inesperado después del final del documento</translation>
    </message>
    <message>
        <source>end of the text</source>
        <translation>el final del texto</translation>
    </message>
    <message>
        <source>non-ASCII character</source>
        <translation>un carácter no ASCII</translation>
    </message>
    <message>
        <source>control character 0x%1</source>
        <translation>el carácter de control 0x%1</translation>
    </message>
    <message>
        <source>expected a value, found %1</source>
        <translation>se esperaba un valor y se encontró %1</translation>
    </message>
    <message>
        <source>NaN and Infinity are not numbers in JSON</source>
        <translation>NaN e Infinity no son números en JSON</translation>
    </message>
    <message>
        <source>the text ends where a value should follow</source>
        <translation>el texto termina donde debería seguir un valor</translation>
    </message>
    <message>
        <source>values are nested more than %1 levels deep</source>
        <translation>los valores están anidados a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>the text ends inside an object</source>
        <translation>el texto termina dentro de un objeto</translation>
    </message>
    <message>
        <source>expected a key in double quotes, found %1</source>
        <translation>se esperaba una clave entre comillas dobles y se encontró %1</translation>
    </message>
    <message>
        <source>expected &apos;:&apos; after the key, found %1</source>
        <translation>se esperaba &apos;:&apos; después de la clave y se encontró %1</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;}&apos; after a member, found %1</source>
        <translation>se esperaba &apos;,&apos; o &apos;}&apos; después de un miembro y se encontró %1</translation>
    </message>
    <message>
        <source>a &apos;,&apos; must be followed by another member</source>
        <translation>después de una &apos;,&apos; debe venir otro miembro</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;]&apos; after an item, found %1</source>
        <translation>se esperaba &apos;,&apos; o &apos;]&apos; después de un elemento y se encontró %1</translation>
    </message>
    <message>
        <source>a &apos;,&apos; must be followed by another item</source>
        <translation>después de una &apos;,&apos; debe venir otro elemento</translation>
    </message>
    <message>
        <source>a number may not begin with 0 followed by more digits</source>
        <translation>un número no puede empezar por 0 seguido de más cifras</translation>
    </message>
    <message>
        <source>expected a digit, found %1</source>
        <translation>se esperaba una cifra y se encontró %1</translation>
    </message>
    <message>
        <source>expected a digit after the decimal point, found %1</source>
        <translation>se esperaba una cifra después del punto decimal y se encontró %1</translation>
    </message>
    <message>
        <source>expected a digit in the exponent, found %1</source>
        <translation>se esperaba una cifra en el exponente y se encontró %1</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>después de \u deben venir cuatro cifras hexadecimales</translation>
    </message>
    <message>
        <source>the text ends inside a text value</source>
        <translation>el texto termina dentro de un valor de texto</translation>
    </message>
    <message>
        <source>unknown escape &apos;\%1&apos; in a text value</source>
        <translation>secuencia de escape desconocida &apos;\%1&apos; en un valor de texto</translation>
    </message>
    <message>
        <source>a \u escape holds half of a character (an unpaired surrogate)</source>
        <translation>un escape \u contiene la mitad de un carácter (un sustituto sin pareja)</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>a text value has no closing &apos;&quot;&apos;</source>
        <translation>un valor de texto no tiene la &apos;&quot;&apos; de cierre</translation>
    </message>
    <message>
        <source>a line break or control character inside a text value must be written as an escape such as \n</source>
        <translation>un salto de línea o un carácter de control dentro de un valor de texto debe escribirse como secuencia de escape, por ejemplo \n</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>No scenario could be compared: the net-worth comparison failed for each of them.</source>
        <translation>No se ha podido comparar ningún escenario: la comparación del patrimonio neto ha fallado en todos ellos.</translation>
    </message>
    <message>
        <source>by buying</source>
        <translation>comprando</translation>
    </message>
    <message>
        <source>by renting</source>
        <translation>alquilando</translation>
    </message>
    <message>
        <source>whether it buys or rents</source>
        <translation>tanto si compra como si alquila</translation>
    </message>
    <message>
        <source>%1 leaves %2 after %3, %4</source>
        <translation>%1 deja %2 al cabo de %3, %4</translation>
    </message>
    <message>
        <source>The scenarios are sold after different numbers of years, so they are not ranked against each other: </source>
        <translation>Los escenarios venden al cabo de distinto número de años, así que no se clasifican entre sí: </translation>
    </message>
    <message>
        <source>; %1 could not be compared</source>
        <translation>; no se ha podido comparar %1</translation>
    </message>
    <message>
        <source>%1 leave the household equally well off, with %2</source>
        <translation>%1 dejan al hogar en la misma situación, con %2</translation>
    </message>
    <message>
        <source>, by buying</source>
        <translation>, comprando</translation>
    </message>
    <message>
        <source>, by renting</source>
        <translation>, alquilando</translation>
    </message>
    <message>
        <source>, whether it buys or rents</source>
        <translation>, tanto si compra como si alquila</translation>
    </message>
    <message>
        <source>%1 leaves the household richest: %2 after %3%4</source>
        <translation>%1 es el que deja al hogar más rico: %2 al cabo de %3%4</translation>
    </message>
    <message>
        <source>%1 must be a number in double quotes, with &apos;.&apos; as the decimal point, such as &quot;25&quot; or &quot;27.5&quot;; it is &quot;%2&quot;.</source>
        <translation>%1 debe ser un número entre comillas dobles, con &apos;.&apos; como separador decimal, como &quot;25&quot; o &quot;27.5&quot;; es &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be one of %2; it is &quot;%3&quot;.</source>
        <translation>%1 debe ser uno de estos valores: %2; es &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3; it is %4.</source>
        <translation>%1 debe ser un número entero de %2 a %3; es %4.</translation>
    </message>
    <message>
        <source>%1 must be from -1.7e308 to 1.7e308; it is %2.</source>
        <translation>%1 debe estar entre -1,7e308 y 1,7e308; es %2.</translation>
    </message>
    <message>
        <source>%1 may have at most %2 decimals, as many as its field shows; it is %3.</source>
        <translation>%1 puede tener como máximo %2 decimales, tantos como muestra su campo; es %3.</translation>
    </message>
    <message>
        <source>it is larger than the %1 bytes (1 MiB) that a scenario file may have</source>
        <translation>supera los %1 bytes (1 MiB) que puede tener un archivo de escenario</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is not a scenario file: its text is not JSON (line %1, column %2: %3)</source>
        <translation>no es un archivo de escenario: su texto no es JSON (línea %1, columna %2: %3)</translation>
    </message>
    <message>
        <source>it is not a scenario file: it holds %1 where an object was expected</source>
        <translation>no es un archivo de escenario: contiene %1 donde se esperaba un objeto</translation>
    </message>
    <message>
        <source>%1 more unknown or misplaced keys were ignored.</source>
        <translation>Se han pasado por alto otras %1 claves desconocidas o fuera de lugar.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source> in &quot;%1&quot;</source>
        <translation> en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice%2 (first on line %3)</source>
        <translation>&quot;%1&quot; aparece dos veces%2 (la primera en la línea %3)</translation>
    </message>
    <message>
        <source>Line %1: %2 belongs in &quot;%3&quot;; it was ignored%4.</source>
        <translation>Línea %1: %2 corresponde a &quot;%3&quot;; se ha pasado por alto%4.</translation>
    </message>
    <message>
        <source>Line %1: the unknown key &quot;%2&quot;%3 was ignored.</source>
        <translation>Línea %1: se ha pasado por alto la clave desconocida &quot;%2&quot;%3.</translation>
    </message>
    <message>
        <source>it is not a scenario file: it has no &quot;format&quot;</source>
        <translation>no es un archivo de escenario: no tiene &quot;format&quot;</translation>
    </message>
    <message>
        <source>it is not a scenario file: its &quot;format&quot; is %1, not &quot;%2&quot;</source>
        <translation>no es un archivo de escenario: su &quot;format&quot; es %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>it has no format &quot;version&quot;</source>
        <translation>no tiene &quot;version&quot; de formato</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a number, not %1</source>
        <translation>&quot;version&quot; debe ser un número, no %1</translation>
    </message>
    <message>
        <source>its format version %1 is not valid; versions are whole numbers from 1</source>
        <translation>su versión de formato %1 no es válida; las versiones son números enteros a partir de 1</translation>
    </message>
    <message>
        <source>it has version %1 of the scenario format, written by a newer Hearthwise; this one reads version %2</source>
        <translation>tiene la versión %1 del formato de escenario, escrita por un Hearthwise más reciente; este lee la versión %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text in double quotes, not %2</source>
        <translation>&quot;%1&quot; debe ser texto entre comillas dobles, no %2</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is longer than the %3 characters it may have; only the first %3 were kept.</source>
        <translation>Línea %1: &quot;%2&quot; supera los %3 caracteres que puede tener; solo se han conservado los %3 primeros.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object, not %2</source>
        <translation>&quot;%1&quot; debe ser un objeto, no %2</translation>
    </message>
    <message>
        <source>%1 must be text in double quotes, such as &quot;%2&quot;, not %3</source>
        <translation>%1 debe ser texto entre comillas dobles, como &quot;%2&quot;, no %3</translation>
    </message>
    <message>
        <source>%1 must be a number, not %2</source>
        <translation>%1 debe ser un número, no %2</translation>
    </message>
    <message>
        <source>%1 is %2, beyond the numbers this program can hold</source>
        <translation>%1 es %2, más allá de los números que este programa puede manejar</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Tasa fija durante</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>Years the interest rate stays as it is; after them it moves to the index plus the margin once a year, within its caps</source>
        <translation>Años en que la tasa de interés se mantiene igual; después pasa al índice más el margen una vez al año, dentro de sus límites</translation>
    </message>
    <message>
        <source>0 keeps the rate fixed for the whole term; 5, 7 or 10 for an adjustable-rate loan.</source>
        <translation>0 mantiene la tasa fija durante todo el plazo; 5, 7 o 10 para un préstamo de tasa ajustable.</translation>
    </message>
    <message>
        <source>Rate index</source>
        <translation>Índice de la tasa</translation>
    </message>
    <message>
        <source>The index an adjustable rate follows after its fixed years</source>
        <translation>El índice que sigue una tasa ajustable después de sus años fijos</translation>
    </message>
    <message>
        <source>Rate margin</source>
        <translation>Margen de la tasa</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>Added to the index at each reset of an adjustable rate</source>
        <translation>Se suma al índice en cada revisión de una tasa ajustable</translation>
    </message>
    <message>
        <source>Typically 2 to 3.</source>
        <translation>Lo habitual es de 2 a 3.</translation>
    </message>
    <message>
        <source>Cap per reset</source>
        <translation>Límite por revisión</translation>
    </message>
    <message>
        <source>The most one yearly reset moves an adjustable rate, up or down</source>
        <translation>Lo máximo que una revisión anual mueve una tasa ajustable, al alza o a la baja</translation>
    </message>
    <message>
        <source>Typically 1 or 2.</source>
        <translation>Lo habitual es 1 o 2.</translation>
    </message>
    <message>
        <source>Lifetime cap</source>
        <translation>Límite total</translation>
    </message>
    <message>
        <source>The most an adjustable rate moves from its first value, up or down</source>
        <translation>Lo máximo que una tasa ajustable se aleja de su valor inicial, al alza o a la baja</translation>
    </message>
    <message>
        <source>Typically 5.</source>
        <translation>Lo habitual es 5.</translation>
    </message>
    <message>
        <source>Refinance in year</source>
        <translation>Refinanciar en el año</translation>
    </message>
    <message>
        <source>0: never</source>
        <translation>0: nunca</translation>
    </message>
    <message>
        <source>The year at whose start the balance is refinanced to a new rate and term, with a new payment from then on</source>
        <translation>El año al comienzo del cual el saldo se refinancia a una nueva tasa y un nuevo plazo, con un pago nuevo a partir de entonces</translation>
    </message>
    <message>
        <source>0 for no refinance; a refinance pays when its saving outweighs its costs.</source>
        <translation>0 para no refinanciar; una refinanciación compensa cuando su ahorro supera sus costos.</translation>
    </message>
    <message>
        <source>Refinance rate</source>
        <translation>Tasa de la refinanciación</translation>
    </message>
    <message>
        <source>The rate of the new loan of a refinance</source>
        <translation>La tasa del nuevo préstamo de una refinanciación</translation>
    </message>
    <message>
        <source>Today&apos;s rates, say 5 to 7.</source>
        <translation>Las tasas actuales, por ejemplo de 5 a 7.</translation>
    </message>
    <message>
        <source>Refinance term</source>
        <translation>Plazo de la refinanciación</translation>
    </message>
    <message>
        <source>The term of the new loan of a refinance</source>
        <translation>El plazo del nuevo préstamo de una refinanciación</translation>
    </message>
    <message>
        <source>Typically 15 or 30.</source>
        <translation>Lo habitual es 15 o 30.</translation>
    </message>
    <message>
        <source>Refinance costs</source>
        <translation>Costos de la refinanciación</translation>
    </message>
    <message>
        <source>in cash</source>
        <translation>en efectivo</translation>
    </message>
    <message>
        <source>Points and fees of a refinance, paid from the owner&apos;s cash in its first month</source>
        <translation>Puntos y comisiones de una refinanciación, pagados con el efectivo del propietario en su primer mes</translation>
    </message>
    <message>
        <source>Typically 2 to 5 % of the balance.</source>
        <translation>Lo habitual es del 2 al 5 % del saldo.</translation>
    </message>
    <message>
        <source>Discount points</source>
        <translation>Puntos de descuento</translation>
    </message>
    <message>
        <source>% of the loan</source>
        <translation>% del préstamo</translation>
    </message>
    <message>
        <source>Points bought at purchase: each costs 1 % of the amount borrowed, paid in cash, and lowers the interest rate by 0.25 percentage points</source>
        <translation>Puntos comprados al adquirir la vivienda: cada uno cuesta el 1 % de la cantidad prestada, se paga en efectivo y baja la tasa de interés 0,25 puntos porcentuales</translation>
    </message>
    <message>
        <source>0 to 3; they pay when the loan is kept long enough.</source>
        <translation>De 0 a 3; compensan cuando el préstamo se mantiene lo suficiente.</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Pago extra cada mes</translation>
    </message>
    <message>
        <source>Paid towards the loan&apos;s balance every month besides the payment</source>
        <translation>Se paga cada mes para reducir el saldo del préstamo, además de la cuota</translation>
    </message>
    <message>
        <source>0 unless you pay ahead; it ends the loan early.</source>
        <translation>0 salvo que adelante pagos; termina antes el préstamo.</translation>
    </message>
    <message>
        <source>Extra each year</source>
        <translation>Pago extra cada año</translation>
    </message>
    <message>
        <source>Paid towards the loan&apos;s balance in the twelfth month of every year</source>
        <translation>Se paga para reducir el saldo del préstamo en el duodécimo mes de cada año</translation>
    </message>
    <message>
        <source>0 unless you pay ahead once a year, from a bonus say.</source>
        <translation>0 salvo que adelante un pago una vez al año, por ejemplo de una paga extra.</translation>
    </message>
    <message>
        <source>Loan over time</source>
        <translation>Préstamo a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Fund fee</source>
        <translation>Comisión del fondo</translation>
    </message>
    <message>
        <source>Yearly fee on both households&apos; invested money, as a percentage of the balance, netted from each month&apos;s growth</source>
        <translation>Comisión anual sobre el dinero invertido de ambos hogares, como porcentaje del saldo, descontada del crecimiento de cada mes</translation>
    </message>
    <message>
        <source>0.03 to 0.2 for an index fund, 0.5 to 1.5 for a managed fund or an adviser.</source>
        <translation>De 0,03 a 0,2 para un fondo indexado, de 0,5 a 1,5 para un fondo gestionado o un asesor.</translation>
    </message>
    <message>
        <source>Saving discipline</source>
        <translation>Disciplina de ahorro</translation>
    </message>
    <message>
        <source>% invested</source>
        <translation>% invertido</translation>
    </message>
    <message>
        <source>Share of each month&apos;s difference that the household paying less invests; the rest is spent</source>
        <translation>Parte de la diferencia de cada mes que invierte el hogar que paga menos; el resto se gasta</translation>
    </message>
    <message>
        <source>100 if every dollar saved is invested; many households invest far less.</source>
        <translation>100 si se invierte cada dólar ahorrado; muchos hogares invierten bastante menos.</translation>
    </message>
    <message>
        <source>Inflation</source>
        <translation>Inflación</translation>
    </message>
    <message>
        <source>Yearly rise of prices, by which figures are shown in today&apos;s money</source>
        <translation>Subida anual de los precios, con la que las cifras se muestran en dinero de hoy</translation>
    </message>
    <message>
        <source>Typically 2 to 3; 0 shows every figure as it will be paid.</source>
        <translation>Lo habitual es de 2 a 3; 0 muestra cada cifra tal como se pagará.</translation>
    </message>
    <message>
        <source>Investing and prices</source>
        <translation>Inversión y precios</translation>
    </message>
    <message>
        <source>A market rate such as a one-year Treasury or SOFR rate, typically 2 to 5; taken as constant, except in the simulation, where it wanders.</source>
        <translation>Una tasa de mercado como la del Tesoro a un año o la SOFR, normalmente de 2 a 5; se toma como constante, salvo en la simulación, donde varía.</translation>
    </message>
    <message>
        <source>Most likely move in year</source>
        <translation>Año de mudanza más probable</translation>
    </message>
    <message>
        <source>0: not used</source>
        <translation>0: no se usa</translation>
    </message>
    <message>
        <source>The year at whose end you most likely sell, when you do not know it for sure; the answer is then averaged over the years you might move in</source>
        <translation>El año al final del cual lo más probable es que venda, cuando no lo sabe con certeza; la respuesta se promedia entonces sobre los años en que podría mudarse</translation>
    </message>
    <message>
        <source>0 to use only the years until the sale; otherwise your best guess, say 7.</source>
        <translation>0 para usar solo los años hasta la venta; si no, su mejor estimación, por ejemplo 7.</translation>
    </message>
    <message>
        <source>Move at the earliest</source>
        <translation>Mudanza como muy pronto</translation>
    </message>
    <message>
        <source>0: that year</source>
        <translation>0: ese año</translation>
    </message>
    <message>
        <source>The first year at whose end you might sell; 0 for the most likely year</source>
        <translation>El primer año al final del cual podría vender; 0 para el año más probable</translation>
    </message>
    <message>
        <source>A few years before the most likely one.</source>
        <translation>Unos años antes del más probable.</translation>
    </message>
    <message>
        <source>Move at the latest</source>
        <translation>Mudanza como muy tarde</translation>
    </message>
    <message>
        <source>The last year at whose end you might sell; 0 for the most likely year</source>
        <translation>El último año al final del cual podría vender; 0 para el año más probable</translation>
    </message>
    <message>
        <source>Several years after the most likely one.</source>
        <translation>Varios años después del más probable.</translation>
    </message>
    <message>
        <source>Uncertain move</source>
        <translation>Mudanza incierta</translation>
    </message>
    <message>
        <source>Rate &amp;index volatility</source>
        <translation>Volatilidad del índice de la ta&amp;sa</translation>
    </message>
    <message>
        <source>How far the index of an adjustable rate moves in a year: the standard deviation of its yearly change, in percentage points. Typically 0.5 to 1.5. Accepted: 0 to 100.</source>
        <translation>Cuánto se mueve en un año el índice de una tasa ajustable: la desviación típica de su variación anual, en puntos porcentuales. Lo habitual es de 0,5 a 1,5. Se admite: de 0 a 100.</translation>
    </message>
    <message>
        <source>Index c&amp;orrelation</source>
        <translation>Corre&amp;lación del índice</translation>
    </message>
    <message>
        <source>of the index and return</source>
        <translation>del índice y el rendimiento</translation>
    </message>
    <message>
        <source>How far the rate index moves with the investment return: 1 in step, 0 unrelated, -1 opposite. Accepted: -1 to 1.</source>
        <translation>Cuánto se mueve el índice de la tasa con el rendimiento de la inversión: 1 al unísono, 0 sin relación, -1 en sentido contrario. Se admite: de -1 a 1.</translation>
    </message>
    <message>
        <source>%1: buying comes out ahead above %2.</source>
        <translation>%1: comprar sale ganando por encima de %2.</translation>
    </message>
    <message>
        <source>%1: buying comes out ahead below %2.</source>
        <translation>%1: comprar sale ganando por debajo de %2.</translation>
    </message>
    <message>
        <source>%1: no value from %2 to %3 flips the answer; buying comes out ahead throughout.</source>
        <translation>%1: ningún valor de %2 a %3 cambia la respuesta; comprar sale ganando en todo el intervalo.</translation>
    </message>
    <message>
        <source>%1: no value from %2 to %3 flips the answer; renting comes out ahead throughout.</source>
        <translation>%1: ningún valor de %2 a %3 cambia la respuesta; alquilar sale ganando en todo el intervalo.</translation>
    </message>
    <message>
        <source>years, 0 for a rate fixed for the term</source>
        <translation>años, 0 para una tasa fija durante todo el plazo</translation>
    </message>
    <message>
        <source>the year, 0 for none</source>
        <translation>el año, 0 para ninguno</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source> for the net-worth comparison</source>
        <translation> para la comparación del patrimonio neto</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>mayor que %1 y como mucho %2</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>%1 must be %2%3; it is %4.</source>
        <translation>%1 debe ser %2%3; es %4.</translation>
    </message>
    <message>
        <source>An input lies outside what the calculation accepts.</source>
        <translation>Un dato está fuera de lo que admite el cálculo.</translation>
    </message>
    <message>
        <source>%1 must be a finite number.</source>
        <translation>%1 debe ser un número finito.</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 debe ser %2.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 (%3), or 0 for the same year; it is %4.</source>
        <translation>%1 debe ser como mucho %2 (%3), o 0 para el mismo año; es %4.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 (%3), or 0 for the same year; it is %4.</source>
        <translation>%1 debe ser al menos %2 (%3), o 0 para el mismo año; es %4.</translation>
    </message>
    <message>
        <source>Net worth if buying</source>
        <translation>Patrimonio neto si compra</translation>
    </message>
    <message>
        <source>Net worth if renting</source>
        <translation>Patrimonio neto si alquila</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>No se ha podido dibujar el informe.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation>%1 al año</translation>
    </message>
    <message numerus="yes">
        <source>After %n year, renting leaves you %1 better off.</source>
        <translation>
            <numerusform>Al cabo de %n año, alquilar le deja %1 más rico.</numerusform>
            <numerusform>Al cabo de %n años, alquilar le deja %1 más rico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n years, renting leaves you %1 better off.</source>
        <translation>
            <numerusform>Al cabo de %n año, alquilar le deja %1 más rico.</numerusform>
            <numerusform>Al cabo de %n años, alquilar le deja %1 más rico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n year, buying leaves you %1 better off.</source>
        <translation>
            <numerusform>Al cabo de %n año, comprar le deja %1 más rico.</numerusform>
            <numerusform>Al cabo de %n años, comprar le deja %1 más rico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n years, buying leaves you %1 better off.</source>
        <translation>
            <numerusform>Al cabo de %n año, comprar le deja %1 más rico.</numerusform>
            <numerusform>Al cabo de %n años, comprar le deja %1 más rico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n year, renting and buying leave you equally well off.</source>
        <translation>
            <numerusform>Al cabo de %n año, alquilar y comprar le dejan igual de bien.</numerusform>
            <numerusform>Al cabo de %n años, alquilar y comprar le dejan igual de bien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>After %n years, renting and buying leave you equally well off.</source>
        <translation>
            <numerusform>Al cabo de %n año, alquilar y comprar le dejan igual de bien.</numerusform>
            <numerusform>Al cabo de %n años, alquilar y comprar le dejan igual de bien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renting comes out ahead at a rent below %1 a month.</source>
        <translation>Alquilar sale ganando con un alquiler inferior a %1 al mes.</translation>
    </message>
    <message>
        <source>Buying comes out ahead at a rent above %1 a month.</source>
        <translation>Comprar sale ganando con un alquiler superior a %1 al mes.</translation>
    </message>
    <message>
        <source>No rent up to $1,000,000,000,000 a month brings buying level.</source>
        <translation>Ningún alquiler de hasta $1.000.000.000.000 al mes iguala comprar y alquilar.</translation>
    </message>
    <message>
        <source>Buying comes out ahead even at a rent of $0.</source>
        <translation>Comprar sale ganando incluso con un alquiler de $0.</translation>
    </message>
    <message>
        <source>Buying is behind renting when the home is sold, so there is no break-even year.</source>
        <translation>Comprar va por detrás de alquilar cuando se vende la vivienda, así que no hay año de equilibrio.</translation>
    </message>
    <message>
        <source>Buying is at least level with renting from year %1 on.</source>
        <translation>Comprar está al menos a la par con alquilar a partir del año %1.</translation>
    </message>
    <message>
        <source>Costs only (the classic comparison): buying saves %1.</source>
        <translation>Solo costos (la comparación clásica): comprar ahorra %1.</translation>
    </message>
    <message>
        <source>Costs only (the classic comparison): renting saves %1.</source>
        <translation>Solo costos (la comparación clásica): alquilar ahorra %1.</translation>
    </message>
    <message>
        <source>Costs only (the classic comparison): a toss-up.</source>
        <translation>Solo costos (la comparación clásica): un empate.</translation>
    </message>
    <message>
        <source>Costs only: what renting and buying cost by the end of each year (payments, property tax, insurance and the down payment, less the equity and the tax saving). It leaves out what money would have earned and the costs of buying, selling and upkeep.</source>
        <translation>Solo costos: lo que cuestan alquilar y comprar al final de cada año (pagos, impuesto sobre la propiedad, seguro y pago inicial, menos el capital propio y el ahorro fiscal). Deja fuera lo que habría rendido el dinero y los costos de compra, venta y mantenimiento.</translation>
    </message>
    <message>
        <source>The net-worth page counts them and shows what each household would own. %1</source>
        <translation>La página del patrimonio neto los cuenta y muestra lo que poseería cada hogar. %1</translation>
    </message>
    <message>
        <source>Home value</source>
        <translation>Valor de la vivienda</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Tax savings</source>
        <translation>Ahorro de impuestos</translation>
    </message>
    <message>
        <source>Owner&apos;s investments</source>
        <translation>Inversiones del propietario</translation>
    </message>
    <message>
        <source>Renter&apos;s investments</source>
        <translation>Inversiones del inquilino</translation>
    </message>
    <message>
        <source>Advantage of buying</source>
        <translation>Ventaja de comprar</translation>
    </message>
    <message>
        <source>Chance buying is ahead</source>
        <translation>Probabilidad de que comprar vaya por delante</translation>
    </message>
    <message>
        <source>Advantage of buying, 10th percentile (P10)</source>
        <translation>Ventaja de comprar, percentil 10 (P10)</translation>
    </message>
    <message>
        <source>Median (P50)</source>
        <translation>Mediana (P50)</translation>
    </message>
    <message>
        <source>90th percentile (P90)</source>
        <translation>Percentil 90 (P90)</translation>
    </message>
    <message>
        <source>One-off costs</source>
        <translation>Gastos puntuales</translation>
    </message>
    <message>
        <source>Dated one-off costs of owning, each paid in the twelfth month of its year, with the share of its cost that raises the home&apos;s value, written year:amount:percent and separated by &apos;;&apos;</source>
        <translation>Gastos puntuales de la propiedad con fecha, cada uno pagado en el duodécimo mes de su año, con la parte de su costo que aumenta el valor de la vivienda, escritos año:importe:porcentaje y separados por &apos;;&apos;</translation>
    </message>
    <message>
        <source>12:15000:0 for a new roof in year 12; 3:40000:50 for a renovation in year 3 that adds half its cost to the value.</source>
        <translation>12:15000:0 para un tejado nuevo en el año 12; 3:40000:50 para una reforma en el año 3 que suma la mitad de su costo al valor.</translation>
    </message>
    <message>
        <source>Rent from part of the home</source>
        <translation>Alquiler de parte de la vivienda</translation>
    </message>
    <message>
        <source>a month in year 1</source>
        <translation>al mes el primer año</translation>
    </message>
    <message>
        <source>Rent from a room, a flat or a basement let to a tenant, before vacancy; it lowers the owner&apos;s monthly cost and is taxed as income</source>
        <translation>Alquiler de una habitación, un apartamento o un sótano arrendado a un inquilino, antes de la desocupación; reduce el costo mensual del propietario y tributa como ingreso</translation>
    </message>
    <message>
        <source>0 unless you let part of the home; compare rooms nearby.</source>
        <translation>0 salvo que alquile parte de la vivienda; compare con habitaciones cercanas.</translation>
    </message>
    <message>
        <source>Rent collected grows</source>
        <translation>Crecimiento del alquiler cobrado</translation>
    </message>
    <message>
        <source>Yearly growth of the rents the owner collects, from part of the home and from renting it out</source>
        <translation>Crecimiento anual de los alquileres que cobra el propietario, de parte de la vivienda y de alquilarla entera</translation>
    </message>
    <message>
        <source>Typically 2 to 4, like rents nearby.</source>
        <translation>Lo habitual es de 2 a 4, como los alquileres de la zona.</translation>
    </message>
    <message>
        <source>Vacancy</source>
        <translation>Desocupación</translation>
    </message>
    <message>
        <source>% of the year</source>
        <translation>% del año</translation>
    </message>
    <message>
        <source>The share of the year the let part stands empty and earns nothing</source>
        <translation>La parte del año en que la parte alquilada está vacía y no rinde nada</translation>
    </message>
    <message>
        <source>Typically 5 to 10.</source>
        <translation>Lo habitual es de 5 a 10.</translation>
    </message>
    <message>
        <source>At the move</source>
        <translation>Al mudarse</translation>
    </message>
    <message>
        <source>What the owner does with the home at the move, after the years until the sale: Sell it, or RentOut, keeping it and letting it for the years rented out, the net worths counted as if it were sold at their end</source>
        <translation>Lo que hace el propietario con la vivienda al mudarse, tras los años hasta la venta: Sell, venderla, o RentOut, conservarla y alquilarla durante los años de alquiler, contando los patrimonios netos como si se vendiera al final de ellos</translation>
    </message>
    <message>
        <source>Sell, unless you would keep the home as a rental.</source>
        <translation>Sell, salvo que fuera a conservar la vivienda para alquilarla.</translation>
    </message>
    <message>
        <source>Rented out for</source>
        <translation>Alquilada durante</translation>
    </message>
    <message>
        <source>Years the home is let after the move; the net worths are counted at their end, as if it were sold then</source>
        <translation>Años que la vivienda se alquila tras la mudanza; los patrimonios netos se cuentan al final de ellos, como si se vendiera entonces</translation>
    </message>
    <message>
        <source>Typically 5 to 15.</source>
        <translation>Lo habitual es de 5 a 15.</translation>
    </message>
    <message>
        <source>Rent of the whole home</source>
        <translation>Alquiler de la vivienda entera</translation>
    </message>
    <message>
        <source>What the whole home would rent for in year 1, a month; it grows as the rent collected grows</source>
        <translation>Lo que rentaría al mes la vivienda entera el primer año; crece como crece el alquiler cobrado</translation>
    </message>
    <message>
        <source>About the rent of a home like it today.</source>
        <translation>Más o menos el alquiler actual de una vivienda como ella.</translation>
    </message>
    <message>
        <source>Vacancy when let</source>
        <translation>Desocupación al alquilarla</translation>
    </message>
    <message>
        <source>% of the time</source>
        <translation>% del tiempo</translation>
    </message>
    <message>
        <source>The share of the time the let home stands empty between tenants</source>
        <translation>La parte del tiempo en que la vivienda alquilada está vacía entre inquilinos</translation>
    </message>
    <message>
        <source>Management fee</source>
        <translation>Comisión de administración</translation>
    </message>
    <message>
        <source>% of the rent</source>
        <translation>% del alquiler</translation>
    </message>
    <message>
        <source>What a manager takes of the rent collected</source>
        <translation>Lo que se queda un administrador del alquiler cobrado</translation>
    </message>
    <message>
        <source>Typically 8 to 12; 0 if you manage it yourself.</source>
        <translation>Lo habitual es de 8 a 12; 0 si la administra usted mismo.</translation>
    </message>
    <message>
        <source>Upkeep when let</source>
        <translation>Mantenimiento al alquilarla</translation>
    </message>
    <message>
        <source>Upkeep per year while the home is let, as a percentage of its value, in place of Maintenance</source>
        <translation>Mantenimiento anual mientras la vivienda está alquilada, como porcentaje de su valor, en lugar de Mantenimiento</translation>
    </message>
    <message>
        <source>Typically 1 to 2; tenants wear a home more.</source>
        <translation>Lo habitual es de 1 a 2; los inquilinos desgastan más una vivienda.</translation>
    </message>
    <message>
        <source>One-off costs and rent</source>
        <translation>Gastos puntuales y alquiler</translation>
    </message>
    <message>
        <source>After the move</source>
        <translation>Tras la mudanza</translation>
    </message>
    <message>
        <source>%1 holds at most %2 costs; it has %3.</source>
        <translation>%1 admite como mucho %2 gastos; tiene %3.</translation>
    </message>
    <message>
        <source>%1 item %2: the year must be from 1 to %3; it is %4.</source>
        <translation>%1, elemento %2: el año debe ser de 1 a %3; es %4.</translation>
    </message>
    <message>
        <source>%1 item %2: the amount must be from 0 to %3 ($); it is %4.</source>
        <translation>%1, elemento %2: el importe debe ser de 0 a %3 ($); es %4.</translation>
    </message>
    <message>
        <source>%1 item %2: the share added to the home&apos;s value must be from 0 to 100 (%); it is %3.</source>
        <translation>%1, elemento %2: la parte sumada al valor de la vivienda debe ser de 0 a 100 (%); es %3.</translation>
    </message>
    <message>
        <source>%1 must be 0 while %2 is %3; it is %4.</source>
        <translation>%1 debe ser 0 mientras %2 sea %3; es %4.</translation>
    </message>
    <message>
        <source>the loan over time and the home&apos;s costs and income</source>
        <translation>el préstamo a lo largo del tiempo y los costos e ingresos de la vivienda</translation>
    </message>
    <message>
        <source>Loan over time, rent and one-off costs</source>
        <translation>Préstamo a lo largo del tiempo, alquiler y gastos puntuales</translation>
    </message>
    <message>
        <source>Comparison of Renting vs. Buying After %1 Years</source>
        <translation>Comparación de alquilar y comprar después de %1 años</translation>
    </message>
    <message>
        <source>Total Saved by BUYING</source>
        <translation>Total ahorrado al COMPRAR</translation>
    </message>
    <message>
        <source>Total Saved by RENTING</source>
        <translation>Total ahorrado al ALQUILAR</translation>
    </message>
    <message>
        <source>The benefits are toss up!</source>
        <translation>¡Los beneficios están empatados!</translation>
    </message>
    <message>
        <source>Summary:  In this scenario, BUYING saves you money.</source>
        <translation>Resumen:  En este escenario, COMPRAR le ahorra dinero.</translation>
    </message>
    <message>
        <source>Summary:  In this scenario, RENTING saves you money.</source>
        <translation>Resumen:  En este escenario, ALQUILAR le ahorra dinero.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>$ per month</source>
        <translation>$ al mes</translation>
    </message>
    <message>
        <source>$ per year</source>
        <translation>$ al año</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>%1 leaves %2 expected if it moves %3, %4</source>
        <translation>%1 deja un valor esperado de %2 si se muda %3, %4</translation>
    </message>
    <message>
        <source>The scenarios do not move in the same years, so they are not ranked against each other: </source>
        <translation>Los escenarios no se mudan en los mismos años, así que no se clasifican entre sí: </translation>
    </message>
    <message>
        <source>%1 leave the household equally well off, with %2 expected if they move %3</source>
        <translation>%1 dejan al hogar en la misma situación, con un valor esperado de %2 si se mudan %3</translation>
    </message>
    <message>
        <source>%1 leaves the household richest, as expected over the move years: %2 if it moves %3%4</source>
        <translation>%1 es el que deja al hogar más rico según lo esperado en los años de mudanza: %2 si se muda %3%4</translation>
    </message>
</context>
<context>
    <name>hw::AboutDialog</name>
    <message>
        <source>Click to visit our web site ...</source>
        <translation>Haga clic para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source>Velmora Software logo</source>
        <translation>Logotipo de Velmora Software</translation>
    </message>
    <message>
        <source>Click to visit our web site</source>
        <translation>Haga clic para visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Hearthwise icon</source>
        <translation>Icono de Hearthwise</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties.</source>
        <translation>Este programa está protegido por las leyes de derechos de autor y los tratados internacionales.</translation>
    </message>
    <message>
        <source>Click Here to Visit Our Web Site ...</source>
        <translation>Haga clic aquí para visitar nuestro sitio web ...</translation>
    </message>
    <message>
        <source>Read &amp;License</source>
        <translation>&amp;Leer licencia</translation>
    </message>
    <message>
        <source>Show Software License ...</source>
        <translation>Mostrar la licencia del software ...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close About Window</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
    <message>
        <source> About Hearthwise, %1</source>
        <translation> Acerca de Hearthwise, %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Compiled February 14, 2010</source>
        <translation>Compilado el 14 de febrero de 2010</translation>
    </message>
    <message>
        <source>All rights reserved by Velmora Software except as the license grants.</source>
        <translation>Velmora Software se reserva todos los derechos, salvo los que concede la licencia.</translation>
    </message>
    <message>
        <source>Freeware Version</source>
        <translation>Versión gratuita</translation>
    </message>
</context>
<context>
    <name>hw::Accessibility</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>hw::AdvantageMapWidget</name>
    <message>
        <source>Map of the advantage by appreciation and return</source>
        <translation>Mapa de la ventaja según revalorización y rendimiento</translation>
    </message>
    <message>
        <source>No figures yet.</source>
        <translation>Aún no hay cifras.</translation>
    </message>
    <message>
        <source>Buying comes out ahead in %1 of %2 combinations of home appreciation from %3 to %4 and investment return from %5 to %6 a year. Today: %7.</source>
        <translation>Comprar sale ganando en %1 de %2 combinaciones de revalorización de la vivienda de %3 a %4 y rendimiento de la inversión de %5 a %6 al año. Hoy: %7.</translation>
    </message>
    <message>
        <source>Buying</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Renting</source>
        <translation>Alquilar</translation>
    </message>
    <message>
        <source>buying ahead by %1</source>
        <translation>comprar gana por %1</translation>
    </message>
    <message>
        <source>renting ahead by %1</source>
        <translation>alquilar gana por %1</translation>
    </message>
    <message>
        <source>even</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>Home appreciation %1 a year, investment return %2 a year: %3</source>
        <translation>Revalorización de la vivienda del %1 al año, rendimiento de la inversión del %2 al año: %3</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Aún no hay cifras</translation>
    </message>
    <message>
        <source>Investment return, % a year</source>
        <translation>Rendimiento de la inversión, % al año</translation>
    </message>
    <message>
        <source>Home appreciation, % a year</source>
        <translation>Revalorización de la vivienda, % al año</translation>
    </message>
    <message>
        <source>Today (circled): %1</source>
        <translation>Hoy (con círculo): %1</translation>
    </message>
    <message>
        <source>The advantage of buying at other home appreciations and investment returns; blue where buying comes out ahead, red where renting does. Point at a cell to read it.</source>
        <translation>La ventaja de comprar con otras revalorizaciones de la vivienda y otros rendimientos de la inversión; azul donde comprar sale ganando, rojo donde sale ganando alquilar. Señale una celda para leerla.</translation>
    </message>
</context>
<context>
    <name>hw::AnalysisWindowsLoader</name>
    <message>
        <source>It belongs to another version of Hearthwise.</source>
        <translation>Pertenece a otra versión de Hearthwise.</translation>
    </message>
</context>
<context>
    <name>hw::AtomicSave</name>
    <message>
        <source>there is not enough space on the disk</source>
        <translation>no hay espacio suficiente en el disco</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo sería más grande de lo que permite el sistema</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is not a valid file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>no temporary file could be made beside it</source>
        <translation>no se ha podido crear un archivo temporal junto a él</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>hw::BridgeChart</name>
    <message>
        <source>How the classic answer, which counts costs only, becomes the net-worth answer: each bar is what counting one more thing changes</source>
        <translation>Cómo la respuesta clásica, que solo cuenta costos, se convierte en la respuesta del patrimonio neto: cada barra es lo que cambia al contar una cosa más</translation>
    </message>
    <message>
        <source>From the classic answer to the fair one</source>
        <translation>De la respuesta clásica a la justa</translation>
    </message>
    <message>
        <source>No figures yet.</source>
        <translation>Aún no hay cifras.</translation>
    </message>
    <message>
        <source>+ towards buying</source>
        <translation>+ hacia comprar</translation>
    </message>
    <message>
        <source>− towards renting</source>
        <translation>− hacia alquilar</translation>
    </message>
    <message>
        <source>The two answers</source>
        <translation>Las dos respuestas</translation>
    </message>
</context>
<context>
    <name>hw::ChartView</name>
    <message>
        <source>Point at a year, or use the arrow keys, to read its figures</source>
        <translation>Señale un año, o use las teclas de flecha, para leer sus cifras</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>hw::CompareScenariosWindow</name>
    <message>
        <source>Compare Scenarios</source>
        <translation>Comparar escenarios</translation>
    </message>
    <message>
        <source>Sce&amp;narios:</source>
        <translation>Esce&amp;narios:</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>The two to four scenarios compared, in the order of the table&apos;s columns</source>
        <translation>Los dos a cuatro escenarios comparados, en el orden de las columnas de la tabla</translation>
    </message>
    <message>
        <source>&amp;Add Scenario ...</source>
        <translation>&amp;Añadir escenario ...</translation>
    </message>
    <message>
        <source>Add Scenario</source>
        <translation>Añadir escenario</translation>
    </message>
    <message>
        <source>Add one or more scenario files to the comparison</source>
        <translation>Añadir uno o más archivos de escenario a la comparación</translation>
    </message>
    <message>
        <source>Add &amp;Current Window</source>
        <translation>Añadir &amp;ventana actual</translation>
    </message>
    <message>
        <source>Add Current Window</source>
        <translation>Añadir ventana actual</translation>
    </message>
    <message>
        <source>Add the main window&apos;s values, which the comparison then follows as they change</source>
        <translation>Añadir los valores de la ventana principal, que la comparación sigue después a medida que cambian</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Take the selected scenario out of the comparison</source>
        <translation>Sacar de la comparación el escenario seleccionado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Best at the horizon</source>
        <translation>El mejor en el horizonte</translation>
    </message>
    <message>
        <source>&amp;Inputs:</source>
        <translation>&amp;Datos:</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>One row per input and assumption, one column per scenario; the last column marks the rows that differ</source>
        <translation>Una fila por dato y supuesto, una columna por escenario; la última columna marca las filas que difieren</translation>
    </message>
    <message>
        <source>Re&amp;sults:</source>
        <translation>Res&amp;ultados:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>The classic comparison&apos;s totals and verdict and the net-worth comparison&apos;s results, one column per scenario</source>
        <translation>Los totales y el veredicto de la comparación clásica y los resultados de la comparación del patrimonio neto, una columna por escenario</translation>
    </message>
    <message>
        <source>Advantage of buying by year</source>
        <translation>Ventaja de comprar por año</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How scenarios are compared</source>
        <translation>Cómo se comparan los escenarios</translation>
    </message>
    <message>
        <source>&amp;Export CSV ...</source>
        <translation>&amp;Exportar CSV ...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Save the comparison as a CSV file for a spreadsheet</source>
        <translation>Guardar la comparación como archivo CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save Report as &amp;PDF ...</source>
        <translation>Guardar informe como &amp;PDF ...</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source>Save the comparison, its chart and the best scenario as a PDF report</source>
        <translation>Guardar la comparación, su gráfico y el mejor escenario como informe PDF</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window (Esc)</source>
        <translation>Cerrar esta ventana (Esc)</translation>
    </message>
    <message>
        <source>Hearthwise scenarios (*%1)</source>
        <translation>Escenarios de Hearthwise (*%1)</translation>
    </message>
    <message>
        <source>%1 does not give %2; %3 the usual default.</source>
        <translation>%1 no indica %2; %3 el valor predeterminado habitual.</translation>
    </message>
    <message>
        <source>it takes</source>
        <translation>toma</translation>
    </message>
    <message>
        <source>they take</source>
        <translation>toman</translation>
    </message>
    <message>
        <source>A comparison takes at most %1 scenarios, so these files were not added:
%2</source>
        <translation>Una comparación admite como máximo %1 escenarios, así que estos archivos no se han añadido:
%2</translation>
    </message>
    <message>
        <source>the main window&apos;s values, kept up to date</source>
        <translation>los valores de la ventana principal, siempre actualizados</translation>
    </message>
    <message>
        <source>Add two to four scenarios to compare them.</source>
        <translation>Añada de dos a cuatro escenarios para compararlos.</translation>
    </message>
    <message>
        <source>Add at least one more scenario to compare.</source>
        <translation>Añada al menos un escenario más para comparar.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Classic comparison</source>
        <translation>Comparación clásica</translation>
    </message>
    <message>
        <source>Net-worth comparison</source>
        <translation>Comparación del patrimonio neto</translation>
    </message>
    <message>
        <source>Export Comparison as CSV</source>
        <translation>Exportar la comparación como CSV</translation>
    </message>
    <message>
        <source>Hearthwise comparison.csv</source>
        <translation>Comparación de Hearthwise.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The comparison could not be saved as
%1

%2</source>
        <translation>No se ha podido guardar la comparación como
%1

%2</translation>
    </message>
    <message>
        <source>Save Comparison as PDF</source>
        <translation>Guardar la comparación como PDF</translation>
    </message>
    <message>
        <source>Hearthwise comparison.pdf</source>
        <translation>Comparación de Hearthwise.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the main window&apos;s values of &quot;%1&quot;, kept up to date</source>
        <translation>los valores de la ventana principal de «%1», siempre al día</translation>
    </message>
    <message>
        <source>Current window</source>
        <translation>Ventana actual</translation>
    </message>
</context>
<context>
    <name>hw::ComparisonReport</name>
    <message>
        <source>Differs</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Hearthwise scenarios compared</source>
        <translation>Escenarios de Hearthwise comparados</translation>
    </message>
    <message>
        <source>Hearthwise: Scenarios Compared</source>
        <translation>Hearthwise: escenarios comparados</translation>
    </message>
    <message>
        <source>Rows marked “%1” and shaded give different values in the scenarios.</source>
        <translation>Las filas marcadas con «%1» y sombreadas tienen valores distintos en los escenarios.</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Classic comparison</source>
        <translation>Comparación clásica</translation>
    </message>
    <message>
        <source>Net-worth comparison</source>
        <translation>Comparación del patrimonio neto</translation>
    </message>
    <message>
        <source>Advantage of buying by year</source>
        <translation>Ventaja de comprar por año</translation>
    </message>
    <message>
        <source>Above the zero line buying leaves the household richer than renting; below it renting does.</source>
        <translation>Por encima de la línea del cero, comprar deja al hogar más rico que alquilar; por debajo, es alquilar lo que lo deja más rico.</translation>
    </message>
    <message>
        <source>Net-worth amounts in today&apos;s dollars: each year&apos;s divided by the rise of prices since the purchase, at %1 % inflation a year.</source>
        <translation>Importes de patrimonio neto en dólares de hoy: los de cada año divididos por la subida de los precios desde la compra, con una inflación del %1&#xa0;% anual.</translation>
    </message>
    <message>
        <source>%1 at %2 %</source>
        <translation>%1 al %2&#xa0;%</translation>
    </message>
    <message>
        <source>Net-worth amounts in today&apos;s dollars: each year&apos;s divided by the rise of prices since the purchase, at each scenario&apos;s own inflation a year (%1).</source>
        <translation>Importes de patrimonio neto en dólares de hoy: los de cada año divididos por la subida de los precios desde la compra, con la inflación anual propia de cada escenario (%1).</translation>
    </message>
</context>
<context>
    <name>hw::CostChart</name>
    <message>
        <source>Renting: rent paid to date</source>
        <translation>Alquilar: alquiler pagado hasta la fecha</translation>
    </message>
    <message>
        <source>Buying: cost if sold at the year&apos;s end</source>
        <translation>Comprar: costo si se vende al final del año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Cost to date</source>
        <translation>Costo hasta la fecha</translation>
    </message>
    <message>
        <source>Break-even: year %1</source>
        <translation>Equilibrio: año %1</translation>
    </message>
    <message>
        <source>There are no whole years to compare.</source>
        <translation>No hay años completos que comparar.</translation>
    </message>
    <message>
        <source>Within these years, buying never becomes cheaper than renting.</source>
        <translation>En estos años, comprar nunca llega a ser más barato que alquilar.</translation>
    </message>
    <message>
        <source>Buying becomes cheaper than renting in year %1.</source>
        <translation>Comprar pasa a ser más barato que alquilar en el año %1.</translation>
    </message>
    <message>
        <source>Buying and renting take turns being cheaper; from year %1 on, buying is.</source>
        <translation>Comprar y alquilar se turnan en ser más baratos; a partir del año %1, lo es comprar.</translation>
    </message>
    <message>
        <source>Buying is cheaper in year %1 only; from year %2 renting is.</source>
        <translation>Comprar es más barato solo en el año %1; a partir del año %2 lo es alquilar.</translation>
    </message>
    <message>
        <source>Buying is cheaper in years %1 to %2; from year %3 renting is.</source>
        <translation>Comprar es más barato en los años %1 a %2; a partir del año %3 lo es alquilar.</translation>
    </message>
    <message>
        <source>Buying and renting take turns being cheaper; buying is last cheaper in year %1 only, and from year %2 renting is.</source>
        <translation>Comprar y alquilar se turnan en ser más baratos; comprar lo es por última vez solo en el año %1, y a partir del año %2 lo es alquilar.</translation>
    </message>
    <message>
        <source>Buying and renting take turns being cheaper; buying is last cheaper in years %1 to %2, and from year %3 renting is.</source>
        <translation>Comprar y alquilar se turnan en ser más baratos; comprar lo es por última vez en los años %1 a %2, y a partir del año %3 lo es alquilar.</translation>
    </message>
</context>
<context>
    <name>hw::DisclaimerDialog</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>&lt;P align=&quot;center&quot;&gt;Though effort was made to ensure the accuracy of these calculations, &lt;b&gt;there is NO WARRANTY,  express or implied, for the accuracy or applicability of this information to your particular financial question.&lt;/b&gt;  Consult your financial advisor before making any financial decision.&lt;/P&gt;</source>
        <translation>&lt;P align=&quot;center&quot;&gt;Aunque se ha procurado que estos cálculos sean exactos, &lt;b&gt;NO hay NINGUNA GARANTÍA, expresa ni implícita, de la exactitud de esta información ni de que sea aplicable a su caso financiero concreto.&lt;/b&gt; Consulte a su asesor financiero antes de tomar cualquier decisión financiera.&lt;/P&gt;</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source> Close Disclaimer</source>
        <translation> Cerrar el aviso legal</translation>
    </message>
</context>
<context>
    <name>hw::FanChart</name>
    <message>
        <source>Fan chart of the advantage by year</source>
        <translation>Gráfico de abanico de la ventaja por año</translation>
    </message>
    <message>
        <source>No figures yet.</source>
        <translation>Aún no hay cifras.</translation>
    </message>
    <message>
        <source>Year %1: buying ahead in %2 of paths. Advantage of buying: 10th percentile %3, median %4, 90th percentile %5</source>
        <translation>Año %1: comprar gana en el %2 de las trayectorias. Ventaja de comprar: percentil 10 %3, mediana %4, percentil 90 %5</translation>
    </message>
    <message>
        <source>; at the fixed rates %1</source>
        <translation>; con las tasas fijas %1</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Aún no hay cifras</translation>
    </message>
    <message>
        <source>Chance that buying is ahead at the year&apos;s end</source>
        <translation>Probabilidad de que comprar vaya ganando al final del año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>10th to 90th percentile</source>
        <translation>Percentil 10 a 90</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>At the fixed rates</source>
        <translation>Con las tasas fijas</translation>
    </message>
    <message>
        <source>How the advantage of buying spreads when prices and returns wander, and how often buying is ahead, year by year. Point at a year to read its figures.</source>
        <translation>Cómo se dispersa la ventaja de comprar cuando los precios y los rendimientos varían, y con qué frecuencia va por delante comprar, año por año. Señale un año para leer sus cifras.</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>Buying ahead in %1 of paths</source>
        <translation>Comprar por delante en el %1 de las trayectorias</translation>
    </message>
    <message>
        <source>90th percentile: %1</source>
        <translation>Percentil 90: %1</translation>
    </message>
    <message>
        <source>Median: %1</source>
        <translation>Mediana: %1</translation>
    </message>
    <message>
        <source>10th percentile: %1</source>
        <translation>Percentil 10: %1</translation>
    </message>
    <message>
        <source>At the fixed rates: %1</source>
        <translation>Con las tasas fijas: %1</translation>
    </message>
    <message>
        <source>Advantage of buying</source>
        <translation>Ventaja de comprar</translation>
    </message>
</context>
<context>
    <name>hw::HelpFileReader</name>
    <message>
        <source>reading it took too long</source>
        <translation>la lectura tardó demasiado</translation>
    </message>
    <message>
        <source>it holds more than any help file</source>
        <translation>contiene más de lo que cabe en cualquier archivo de ayuda</translation>
    </message>
    <message>
        <source>reading it failed</source>
        <translation>no se pudo leer</translation>
    </message>
</context>
<context>
    <name>hw::HelpPageCheck</name>
    <message>
        <source>is larger than any help page can be</source>
        <translation>es más grande de lo que puede ser cualquier página de ayuda</translation>
    </message>
    <message>
        <source>holds more pictures than any help page can</source>
        <translation>contiene más imágenes de las que puede tener cualquier página de ayuda</translation>
    </message>
    <message>
        <source>holds tables larger than any help page can</source>
        <translation>contiene tablas más grandes de lo que admite cualquier página de ayuda</translation>
    </message>
    <message>
        <source>holds more elements than any help page can</source>
        <translation>contiene más elementos de los que puede tener cualquier página de ayuda</translation>
    </message>
    <message>
        <source>nests its parts deeper than any help page can</source>
        <translation>anida sus partes a más profundidad de la que admite cualquier página de ayuda</translation>
    </message>
</context>
<context>
    <name>hw::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Temas encontrados</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>More navigation buttons</source>
        <translation>Más botones de navegación</translation>
    </message>
    <message>
        <source>&amp;Type the keyword to find:</source>
        <translation>&amp;Escriba la palabra clave que busca:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Type the &amp;words to find:</source>
        <translation>Escriba las &amp;palabras que busca:</translation>
    </message>
    <message>
        <source>&amp;List Topics</source>
        <translation>&amp;Listar temas</translation>
    </message>
    <message>
        <source>D&amp;isplay</source>
        <translation>Mos&amp;trar</translation>
    </message>
    <message>
        <source>The help page number %1 is not in this help file, so its first page is shown instead.</source>
        <translation>La página de ayuda número %1 no está en este archivo de ayuda, así que se muestra su primera página.</translation>
    </message>
    <message>
        <source>Type one or more words.</source>
        <translation>Escriba una o más palabras.</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>No se ha encontrado ningún tema.</translation>
    </message>
    <message>
        <source>Opening the help</source>
        <translation>Abriendo la ayuda</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everything else in Hearthwise works as usual. Installing Hearthwise again puts a good copy of the help back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todo lo demás de Hearthwise funciona con normalidad. Si vuelve a instalar Hearthwise, se repone una copia correcta de la ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file could not be found.</source>
        <translation>No se ha encontrado el archivo de ayuda.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hearthwise looked for its help file here, but it is not there:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hearthwise buscó su archivo de ayuda aquí, pero no está:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help could not be opened.</source>
        <translation>No se ha podido abrir la ayuda.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hearthwise reads its help with a small program of its own, which could not be started:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hearthwise lee su ayuda con un pequeño programa propio, que no se ha podido iniciar:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The help file is damaged.</source>
        <translation>El archivo de ayuda está dañado.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file is there, but it is damaged or is not a help file, so it cannot be read:&lt;/p&gt;</source>
        <translation>&lt;p&gt;El archivo de ayuda está ahí, pero está dañado o no es un archivo de ayuda, así que no se puede leer:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;What is wrong: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qué falla: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This page is missing</source>
        <translation>Falta esta página</translation>
    </message>
    <message>
        <source>&lt;p&gt;The page %1 is not in the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La página %1 no está en el archivo de ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hearthwise Help</source>
        <translation>Ayuda de Hearthwise</translation>
    </message>
    <message numerus="yes">
        <source>%n topic found.</source>
        <translation>
            <numerusform>Se ha encontrado %n tema.</numerusform>
            <numerusform>Se han encontrado %n temas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n topics found.</source>
        <translation>
            <numerusform>Se ha encontrado %n tema.</numerusform>
            <numerusform>Se han encontrado %n temas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This page is damaged</source>
        <translation>Esta página está dañada</translation>
    </message>
    <message>
        <source>&lt;p&gt;The page %1 of the help file %2, so it is not shown.&lt;/p&gt;&lt;p&gt;Everything else in Hearthwise works as usual. Installing Hearthwise again puts a good copy of the help back.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La página %1 del archivo de ayuda %2, así que no se muestra.&lt;/p&gt;&lt;p&gt;Todo lo demás de Hearthwise funciona con normalidad. Si vuelve a instalar Hearthwise, se repone una copia correcta de la ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>is larger than any help page can be</source>
        <translation>es más grande de lo que puede ser cualquier página de ayuda</translation>
    </message>
</context>
<context>
    <name>hw::IniFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>No se puede escribir el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>there was not enough memory to read it, so it was left as it is</source>
        <translation>no había memoria suficiente para leerlo, así que se ha dejado como está</translation>
    </message>
    <message>
        <source>it exists but could not be read (%1), so saving it would lose its contents</source>
        <translation>existe pero no se ha podido leer (%1), así que guardarlo haría perder su contenido</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se ha podido leer (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than a settings file can be, so it was left as it is</source>
        <translation>ocupa más de %1 MB, más de lo que puede ocupar un archivo de configuración, así que se ha dejado como está</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file would grow beyond %1 MB</source>
        <translation>el archivo pasaría de %1 MB</translation>
    </message>
    <message>
        <source>an entry cannot hold a line break</source>
        <translation>una entrada no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>the section or key name &quot;%1&quot; / &quot;%2&quot; has characters the file cannot hold</source>
        <translation>el nombre de sección o de clave «%1» / «%2» tiene caracteres que el archivo no puede contener</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; is not a valid section and key name</source>
        <translation>«%1» / «%2» no es un nombre de sección y clave válido</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; el archivo se ha dejado como estaba</translation>
    </message>
    <message>
        <source>; no file was made</source>
        <translation>; no se ha creado ningún archivo</translation>
    </message>
</context>
<context>
    <name>hw::MainWindow</name>
    <message>
        <source>Hearthwise could not save its settings to %1: %2.</source>
        <translation>Hearthwise no ha podido guardar su configuración en %1: %2.</translation>
    </message>
    <message>
        <source>Hearthwise could not save %1: %2.</source>
        <translation>Hearthwise no ha podido guardar %1: %2.</translation>
    </message>
    <message>
        <source>Hearthwise could not read its settings from %1: %2. It starts with its usual values.</source>
        <translation>Hearthwise no ha podido leer su configuración de %1: %2. Se inicia con sus valores habituales.</translation>
    </message>
    <message>
        <source>Comparison of Renting vs. Buying After %1 Years</source>
        <translation>Comparación de alquilar y comprar después de %1 años</translation>
    </message>
    <message>
        <source>Total Saved by BUYING</source>
        <translation>Total ahorrado al COMPRAR</translation>
    </message>
    <message>
        <source>Summary:  In this scenario, BUYING saves you money.</source>
        <translation>Resumen:  En este escenario, COMPRAR le ahorra dinero.</translation>
    </message>
    <message>
        <source>Total Saved by RENTING</source>
        <translation>Total ahorrado al ALQUILAR</translation>
    </message>
    <message>
        <source>Summary:  In this scenario, RENTING saves you money.</source>
        <translation>Resumen:  En este escenario, ALQUILAR le ahorra dinero.</translation>
    </message>
    <message>
        <source>The benefits are toss up!</source>
        <translation>¡Los beneficios están empatados!</translation>
    </message>
    <message>
        <source>Rent or Buy?</source>
        <translation>¿Alquilar o comprar?</translation>
    </message>
    <message>
        <source>Reset| Reset Default Values ...</source>
        <translation>Restablecer| Restablecer los valores predeterminados ...</translation>
    </message>
    <message>
        <source> Check for New Version ...</source>
        <translation> Buscar una versión nueva ...</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Ayuda ...</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Acerca de ...</translation>
    </message>
    <message>
        <source> Net Worth ...</source>
        <translation> Patrimonio neto ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Enter the Proper Values Below</source>
        <translation>Introduzca sus valores abajo</translation>
    </message>
    <message>
        <source>Comparison of Renting vs. Buying After XX Years</source>
        <translation>Comparación de alquilar y comprar después de XX años</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Cantidad prestada</translation>
    </message>
    <message>
        <source>Your Monthly Payment (P&amp;I)</source>
        <translation>Su pago mensual (C+I)</translation>
    </message>
    <message>
        <source>Total Equity</source>
        <translation>Capital propio total</translation>
    </message>
    <message>
        <source>Remaining Mortgage Balance</source>
        <translation>Saldo pendiente de la hipoteca</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Ahorros</translation>
    </message>
    <message>
        <source>Average Effective Monthly Cost</source>
        <translation>Costo mensual efectivo promedio</translation>
    </message>
    <message>
        <source>Total Effective Cost if BUYING</source>
        <translation>Costo efectivo total si COMPRA</translation>
    </message>
    <message>
        <source>Appreciated Home Value</source>
        <translation>Valor revalorizado de la vivienda</translation>
    </message>
    <message>
        <source>Average Monthly Rent Payment</source>
        <translation>Alquiler mensual promedio</translation>
    </message>
    <message>
        <source>Total Cost if RENTING</source>
        <translation>Costo total si ALQUILA</translation>
    </message>
    <message>
        <source>Total Expenditures if BUYING</source>
        <translation>Gastos totales si COMPRA</translation>
    </message>
    <message>
        <source>In this scenario, BUYING saves you money.</source>
        <translation>En este escenario, COMPRAR le ahorra dinero.</translation>
    </message>
    <message>
        <source>This is total you will have spent on the home which is calculated as: (monthly payment x number of months until you sell) + downpayment + property taxes until you sell</source>
        <translation>Es el total que habrá gastado en la vivienda, calculado así: (pago mensual x número de meses hasta que venda) + pago inicial + impuestos sobre la propiedad hasta que venda</translation>
    </message>
    <message>
        <source>This is what you will still owe on your mortgage loan at the time you plan to sell.</source>
        <translation>Es lo que aún deberá de su hipoteca en el momento en que piensa vender.</translation>
    </message>
    <message>
        <source>This is the appreciated value of your home at the time you plan to sell.</source>
        <translation>Es el valor revalorizado de su vivienda en el momento en que piensa vender.</translation>
    </message>
    <message>
        <source>This is the equity you will own at the time you plan to sell.</source>
        <translation>Es el capital propio que tendrá en el momento en que piensa vender.</translation>
    </message>
    <message>
        <source>This is the amount you will save through interest deductions on your federal taxes based upon your federal tax rate.</source>
        <translation>Es la cantidad que ahorrará gracias a la deducción de intereses en sus impuestos federales, según su tasa de impuesto federal.</translation>
    </message>
    <message>
        <source>Your effective monthly payment is the amount you will &quot;pay&quot; after your savings are subtracted from your costs.</source>
        <translation>Su pago mensual efectivo es la cantidad que «pagará» después de restar sus ahorros de sus costos.</translation>
    </message>
    <message>
        <source>This is the total effective cost you will have paid during the comparison period.</source>
        <translation>Es el costo efectivo total que habrá pagado durante el periodo de la comparación.</translation>
    </message>
    <message>
        <source>This is the average rent payment during the time until you sell.  It accounts for the annual rent increase.</source>
        <translation>Es el alquiler promedio durante el tiempo que falta hasta que venda.  Tiene en cuenta el aumento anual del alquiler.</translation>
    </message>
    <message>
        <source>This is the total you will pay in rent payments during the comparison period.</source>
        <translation>Es el total que pagará de alquiler durante el periodo de la comparación.</translation>
    </message>
    <message>
        <source>This is the amount you would save in this scenario by purchasing a home instead of renting.</source>
        <translation>Es la cantidad que ahorraría en este escenario al comprar una vivienda en lugar de alquilar.</translation>
    </message>
    <message>
        <source>Visit </source>
        <translation>Visite </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Year by Year ...</source>
        <translation>&amp;Año por año ...</translation>
    </message>
    <message>
        <source>Net &amp;Worth ...</source>
        <translation>&amp;Patrimonio neto ...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scenarios ...</source>
        <translation>Co&amp;mparar escenarios ...</translation>
    </message>
    <message>
        <source>Save Report as &amp;PDF ...</source>
        <translation>Guardar informe como P&amp;DF ...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report ...</source>
        <translation>&amp;Imprimir informe ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online Resources</source>
        <translation>&amp;Recursos en línea</translation>
    </message>
    <message>
        <source>&amp;Information About this Program ...</source>
        <translation>&amp;Información sobre este programa ...</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box ...</source>
        <translation>&amp;Buzón de sugerencias ...</translation>
    </message>
    <message>
        <source>&amp;Online Support ...</source>
        <translation>&amp;Soporte en línea ...</translation>
    </message>
    <message>
        <source>&amp;Free Financial Software ...</source>
        <translation>Software financiero &amp;gratuito ...</translation>
    </message>
    <message>
        <source>Corvessa &amp;Blog ...</source>
        <translation>B&amp;log de Corvessa ...</translation>
    </message>
    <message>
        <source>&amp;Contact Velmora Software by Email</source>
        <translation>&amp;Contactar con Velmora Software por correo</translation>
    </message>
    <message>
        <source>&amp;Send Suggestion ...</source>
        <translation>&amp;Enviar sugerencia ...</translation>
    </message>
    <message>
        <source>&amp;Contact Support ...</source>
        <translation>Contactar con el &amp;soporte ...</translation>
    </message>
    <message>
        <source>&amp;Trial Versions of Financial Software</source>
        <translation>&amp;Versiones de prueba de software financiero</translation>
    </message>
    <message>
        <source>Check for a &amp;New Version of this Software ...</source>
        <translation>Buscar una versión &amp;nueva de este software ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Disclaimer ...</source>
        <translation>A&amp;viso legal ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>A&amp;viso legal...</translation>
    </message>
    <message>
        <source>Click to visit </source>
        <translation>Haga clic para visitar </translation>
    </message>
    <message>
        <source>Your federal income-tax rate in percent</source>
        <translation>Su tasa del impuesto federal sobre la renta, en porcentaje</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Plotmere screenshot</source>
        <translation>Captura de pantalla de Plotmere</translation>
    </message>
    <message>
        <source>The Federal Tax Rate &quot;%1&quot; is not a number.</source>
        <translation>El impuesto federal «%1» no es un número.</translation>
    </message>
    <message>
        <source> The figures appear with the next comparison that works.</source>
        <translation> Las cifras aparecerán con la siguiente comparación que funcione.</translation>
    </message>
    <message>
        <source>These values give no comparison (%1).</source>
        <translation>Estos valores no dan ninguna comparación (%1).</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source> Please correct it before saving the report.</source>
        <translation> Corríjalo antes de guardar el informe.</translation>
    </message>
    <message>
        <source>Hearthwise report.pdf</source>
        <translation>Informe de Hearthwise.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>No se ha podido guardar el informe como
%1

%2</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>No printer is available. You can save the report with File &gt; Save Report as PDF instead.</source>
        <translation>No hay ninguna impresora disponible. En su lugar, puede guardar el informe con Archivo &gt; Guardar informe como PDF.</translation>
    </message>
    <message>
        <source> Please correct it before printing the report.</source>
        <translation> Corríjalo antes de imprimir el informe.</translation>
    </message>
    <message>
        <source>&amp;New Scenario</source>
        <translation>&amp;Nuevo escenario</translation>
    </message>
    <message>
        <source> Start a new scenario from the Reset values</source>
        <translation> Empezar un escenario nuevo con los valores de Restablecer</translation>
    </message>
    <message>
        <source>&amp;Open Scenario ...</source>
        <translation>A&amp;brir escenario ...</translation>
    </message>
    <message>
        <source> Open a scenario file</source>
        <translation> Abrir un archivo de escenario</translation>
    </message>
    <message>
        <source>&amp;Save Scenario</source>
        <translation>&amp;Guardar escenario</translation>
    </message>
    <message>
        <source> Save the values as a scenario file</source>
        <translation> Guardar los valores como archivo de escenario</translation>
    </message>
    <message>
        <source>Save Scenario &amp;As ...</source>
        <translation>Guardar escenario &amp;como ...</translation>
    </message>
    <message>
        <source> Save the values as a scenario in another file</source>
        <translation> Guardar los valores como escenario en otro archivo</translation>
    </message>
    <message>
        <source>Scenario Prop&amp;erties ...</source>
        <translation>Propi&amp;edades del escenario ...</translation>
    </message>
    <message>
        <source> Name the scenario and keep notes on it</source>
        <translation> Dar nombre al escenario y guardar notas sobre él</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The scenario &quot;%1&quot; has changes that are not saved.

Do you want to save them?</source>
        <translation>El escenario «%1» tiene cambios sin guardar.

¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>Hearthwise scenarios (*.hearthwise)</source>
        <translation>Escenarios de Hearthwise (*.hearthwise)</translation>
    </message>
    <message>
        <source>;;All files (*)</source>
        <translation>;;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The scenario file
%1
is no longer there. It has been taken off the list of recent files.</source>
        <translation>El archivo de escenario
%1
ya no está ahí. Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>The file does not hold these values, so they took their defaults:
</source>
        <translation>El archivo no contiene estos valores, así que han tomado sus valores predeterminados:
</translation>
    </message>
    <message>
        <source>%1 is open.

</source>
        <translation>%1 está abierto.

</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Guardar escenario</translation>
    </message>
    <message>
        <source> Please correct it before saving the scenario.</source>
        <translation> Corríjalo antes de guardar el escenario.</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Guardar escenario como</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to replace it?</source>
        <translation>%1 ya existe.

¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>

The scenario has not been saved.</source>
        <translation>

El escenario no se ha guardado.</translation>
    </message>
    <message>
        <source>The values in the window are not saved in a scenario file.

Do you want to save them?</source>
        <translation>Los valores de la ventana no están guardados en ningún archivo de escenario.

¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>The results of this calculation cannot
<byte value="xd"/>be determined using the values you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with smaller numbers.</source>
        <translation>Los resultados de este cálculo no pueden
<byte value="xd"/>determinarse con los valores que ha introducido.
<byte value="xd"/>
<byte value="xd"/>Vuelva a intentarlo con números más pequeños.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.<byte value="xd"/>
<byte value="xd"/>
If you wish contact Velmora Software    <byte value="xd"/>
<byte value="xd"/>
at:  %1</source>
        <translation>Se ha producido un error no identificado.<byte value="xd"/>
<byte value="xd"/>
Si lo desea, póngase en contacto con Velmora Software    <byte value="xd"/>
<byte value="xd"/>
en:  %1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This command needs the file
%1
which could not be loaded: %2

The comparison in this window works without it. Installing Hearthwise again puts the file back.</source>
        <translation>Esta orden necesita el archivo
%1
que no se pudo cargar: %2

La comparación de esta ventana funciona sin él. Si vuelve a instalar Hearthwise, el archivo vuelve a su sitio.</translation>
    </message>
</context>
<context>
    <name>hw::MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>hw::MonteCarloRunner</name>
    <message>
        <source>These inputs take the figures beyond what can be worked out (%1).</source>
        <translation>Con estos datos, las cifras van más allá de lo que se puede calcular (%1).</translation>
    </message>
    <message>
        <source>The simulation stopped early.</source>
        <translation>La simulación se detuvo antes de terminar.</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthAssumptionsPanel</name>
    <message>
        <source>, in percent</source>
        <translation>, en porcentaje</translation>
    </message>
    <message>
        <source>%1%2. %3 Accepted: %4.</source>
        <translation>%1%2. %3 Se admite: %4.</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Valores pre&amp;determinados</translation>
    </message>
    <message>
        <source>Put the usual values back into every assumption</source>
        <translation>Volver a poner los valores habituales en cada supuesto</translation>
    </message>
    <message>
        <source> must be a number.</source>
        <translation> debe ser un número.</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>above %1, up to %2</source>
        <translation>más de %1 y hasta %2</translation>
    </message>
    <message>
        <source>The household&apos;s own marginal rate in year 1 is %1 %; the Federal Tax Rate box&apos;s %2 % is not used.</source>
        <translation>La tasa marginal propia del hogar en el año 1 es del %1&#xa0;%; no se usa el %2&#xa0;% de la casilla Impuesto federal.</translation>
    </message>
    <message>
        <source>Not used by the Federal tax model.</source>
        <translation>El modelo fiscal Federal no lo usa.</translation>
    </message>
    <message>
        <source>Each household&apos;s own federal return decides it.</source>
        <translation>Lo decide la propia declaración federal de cada hogar.</translation>
    </message>
    <message>
        <source>Used by the Federal tax model only.</source>
        <translation>Solo lo usa el modelo fiscal Federal.</translation>
    </message>
    <message>
        <source>The Simple tax model uses the Federal Tax Rate box instead.</source>
        <translation>El modelo fiscal Simple usa en su lugar la casilla Impuesto federal.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2 Accepted: %3.</source>
        <translation>%1. %2 Se admite: %3.</translation>
    </message>
    <message>
        <source>Used when the home is rented out after the move.</source>
        <translation>Se usa cuando la vivienda se alquila tras la mudanza.</translation>
    </message>
    <message>
        <source>Choose to keep it and rent it out at the move to use it.</source>
        <translation>Elija conservarla y alquilarla al mudarse para usarlo.</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthChart</name>
    <message>
        <source>Net worth if buying</source>
        <translation>Comprando</translation>
    </message>
    <message>
        <source>Net worth if renting</source>
        <translation>Alquilando</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>Break-even: year %1</source>
        <translation>Equilibrio: año %1</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthSentences</name>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>what the down payment would have earned</source>
        <translation>lo que habría rendido el pago inicial</translation>
    </message>
    <message>
        <source>what the owner&apos;s monthly savings would have earned</source>
        <translation>lo que habría rendido el ahorro mensual del propietario</translation>
    </message>
    <message>
        <source>the costs of buying and selling</source>
        <translation>los costos de comprar y vender</translation>
    </message>
    <message>
        <source>upkeep</source>
        <translation>el mantenimiento</translation>
    </message>
    <message>
        <source>association fees</source>
        <translation>las cuotas de la asociación</translation>
    </message>
    <message>
        <source>mortgage insurance</source>
        <translation>el seguro hipotecario</translation>
    </message>
    <message>
        <source>renter&apos;s insurance</source>
        <translation>el seguro del inquilino</translation>
    </message>
    <message>
        <source>tax on gains</source>
        <translation>el impuesto sobre las ganancias</translation>
    </message>
    <message>
        <source>the standard deduction most households would take anyway</source>
        <translation>la deducción estándar que la mayoría de los hogares tomaría de todos modos</translation>
    </message>
    <message>
        <source>The classic comparison says BUYING saves money</source>
        <translation>La comparación clásica dice que COMPRAR ahorra dinero</translation>
    </message>
    <message>
        <source>The classic comparison says RENTING saves money</source>
        <translation>La comparación clásica dice que ALQUILAR ahorra dinero</translation>
    </message>
    <message>
        <source>The classic comparison calls it a toss-up</source>
        <translation>La comparación clásica lo considera un empate</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>After %1, renting leaves you %2 better off.</source>
        <translation>Al cabo de %1, alquilar le deja %2 más rico.</translation>
    </message>
    <message>
        <source>After %1, buying leaves you %2 better off.</source>
        <translation>Al cabo de %1, comprar le deja %2 más rico.</translation>
    </message>
    <message>
        <source>After %1, buying and renting leave you equally well off.</source>
        <translation>Al cabo de %1, comprar y alquilar le dejan igual de bien.</translation>
    </message>
    <message>
        <source>Renting comes out ahead at a rent below %1 a month.</source>
        <translation>Alquilar sale ganando con un alquiler inferior a %1 al mes.</translation>
    </message>
    <message>
        <source>Buying comes out ahead at a rent above %1 a month.</source>
        <translation>Comprar sale ganando con un alquiler superior a %1 al mes.</translation>
    </message>
    <message>
        <source>Buying comes out ahead at any rent.</source>
        <translation>Comprar sale ganando con cualquier alquiler.</translation>
    </message>
    <message>
        <source>Buying does not come out ahead at any rent.</source>
        <translation>Comprar no sale ganando con ningún alquiler.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 because it covers only %2, the loan&apos;s term.</source>
        <translation>%1 porque solo abarca %2, el plazo del préstamo.</translation>
    </message>
    <message>
        <source>%1 because it leaves out %2, and it covers only %3, the loan&apos;s term.</source>
        <translation>%1 porque deja fuera %2, y solo abarca %3, el plazo del préstamo.</translation>
    </message>
    <message>
        <source>%1; it adds up what each side pays, where this comparison counts what each would own.</source>
        <translation>%1; suma lo que paga cada parte, mientras que esta comparación cuenta lo que cada una poseería.</translation>
    </message>
    <message>
        <source>%1 because it leaves out %2.</source>
        <translation>%1 porque deja fuera %2.</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthTableModel</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Home value</source>
        <translation>Valor de la vivienda</translation>
    </message>
    <message>
        <source>Loan balance</source>
        <translation>Saldo del préstamo</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto sobre la propiedad</translation>
    </message>
    <message>
        <source>Tax savings</source>
        <translation>Ahorro de impuestos</translation>
    </message>
    <message>
        <source>Owner&apos;s portfolio</source>
        <translation>Cartera del propietario</translation>
    </message>
    <message>
        <source>Renter&apos;s portfolio</source>
        <translation>Cartera del inquilino</translation>
    </message>
    <message>
        <source>Net worth, buying</source>
        <translation>Patrimonio neto, comprando</translation>
    </message>
    <message>
        <source>Net worth, renting</source>
        <translation>Patrimonio neto, alquilando</translation>
    </message>
    <message>
        <source>Buying ahead by</source>
        <translation>Comprar gana por</translation>
    </message>
    <message>
        <source>Years since the purchase; every figure is as of the year&apos;s end.</source>
        <translation>Años desde la compra; cada cifra corresponde al final del año.</translation>
    </message>
    <message>
        <source>The home&apos;s value after the year&apos;s appreciation.</source>
        <translation>El valor de la vivienda tras la revalorización del año.</translation>
    </message>
    <message>
        <source>What is still owed on the loan after the year&apos;s payments.</source>
        <translation>Lo que aún se debe del préstamo tras los pagos del año.</translation>
    </message>
    <message>
        <source>Mortgage interest paid during the year.</source>
        <translation>Intereses de la hipoteca pagados durante el año.</translation>
    </message>
    <message>
        <source>Property tax paid during the year.</source>
        <translation>Impuesto sobre la propiedad pagado durante el año.</translation>
    </message>
    <message>
        <source>Income tax saved by itemizing, beyond the standard deduction.</source>
        <translation>Impuesto sobre la renta ahorrado al detallar las deducciones, más allá de la deducción estándar.</translation>
    </message>
    <message>
        <source>The owner&apos;s invested savings, in the months owning cost less.</source>
        <translation>Los ahorros invertidos del propietario, en los meses en que ser propietario costó menos.</translation>
    </message>
    <message>
        <source>The renter&apos;s invested money: the down payment and closing costs kept, and the savings of the months renting cost less.</source>
        <translation>El dinero invertido del inquilino: el pago inicial y los gastos de cierre que no gastó, y los ahorros de los meses en que alquilar costó menos.</translation>
    </message>
    <message>
        <source>What the owner would have after selling the home, paying off the loan and paying tax on the gains.</source>
        <translation>Lo que tendría el propietario tras vender la vivienda, saldar el préstamo y pagar los impuestos sobre las ganancias.</translation>
    </message>
    <message>
        <source>What the renter would have after selling the investments and paying tax on the gains.</source>
        <translation>Lo que tendría el inquilino tras vender las inversiones y pagar los impuestos sobre las ganancias.</translation>
    </message>
    <message>
        <source>Net worth if buying less net worth if renting; below zero, renting is ahead.</source>
        <translation>Patrimonio neto si compra menos patrimonio neto si alquila; por debajo de cero, alquilar va ganando.</translation>
    </message>
    <message>
        <source>Tax year</source>
        <translation>Año fiscal</translation>
    </message>
    <message>
        <source>Renter&apos;s deduction</source>
        <translation>Deducción del inquilino</translation>
    </message>
    <message>
        <source>Renter deducts</source>
        <translation>El inquilino deduce</translation>
    </message>
    <message>
        <source>Renter&apos;s taxable income</source>
        <translation>Ingreso imponible del inquilino</translation>
    </message>
    <message>
        <source>Renter&apos;s income tax</source>
        <translation>Impuesto sobre la renta del inquilino</translation>
    </message>
    <message>
        <source>Renter&apos;s SALT deducted</source>
        <translation>SALT deducido del inquilino</translation>
    </message>
    <message>
        <source>Owner&apos;s deduction</source>
        <translation>Deducción del propietario</translation>
    </message>
    <message>
        <source>Owner deducts</source>
        <translation>El propietario deduce</translation>
    </message>
    <message>
        <source>Owner&apos;s taxable income</source>
        <translation>Ingreso imponible del propietario</translation>
    </message>
    <message>
        <source>Owner&apos;s income tax</source>
        <translation>Impuesto sobre la renta del propietario</translation>
    </message>
    <message>
        <source>Owner&apos;s SALT deducted</source>
        <translation>SALT deducido del propietario</translation>
    </message>
    <message>
        <source>Deductible interest</source>
        <translation>Intereses deducibles</translation>
    </message>
    <message>
        <source>Renter&apos;s tax on gains</source>
        <translation>Impuesto sobre las ganancias del inquilino</translation>
    </message>
    <message>
        <source>Owner&apos;s tax on gains</source>
        <translation>Impuesto sobre las ganancias del propietario</translation>
    </message>
    <message>
        <source>The calendar year whose tax tables the year&apos;s returns use.</source>
        <translation>El año natural cuyas tablas fiscales usan las declaraciones del año.</translation>
    </message>
    <message>
        <source>Whether the renter takes the standard deduction or itemizes: whichever is larger.</source>
        <translation>Si el inquilino toma la deducción estándar o detalla sus deducciones: lo que sea mayor.</translation>
    </message>
    <message>
        <source>The deduction the renter takes: the larger of the standard deduction and the itemized deductions.</source>
        <translation>La deducción que aplica el inquilino: la mayor entre la deducción estándar y las deducciones detalladas.</translation>
    </message>
    <message>
        <source>The renter&apos;s income less the deduction taken.</source>
        <translation>Los ingresos del inquilino menos la deducción aplicada.</translation>
    </message>
    <message>
        <source>Federal income tax on the renter&apos;s taxable income.</source>
        <translation>Impuesto federal sobre la renta del ingreso imponible del inquilino.</translation>
    </message>
    <message>
        <source>State and local taxes among the renter&apos;s itemized deductions, after the cap.</source>
        <translation>Impuestos estatales y locales entre las deducciones detalladas del inquilino, después del tope.</translation>
    </message>
    <message>
        <source>Whether the owner takes the standard deduction or itemizes: whichever is larger.</source>
        <translation>Si el propietario toma la deducción estándar o detalla sus deducciones: lo que sea mayor.</translation>
    </message>
    <message>
        <source>The deduction the owner takes: the larger of the standard deduction and the itemized deductions.</source>
        <translation>La deducción que aplica el propietario: la mayor entre la deducción estándar y las deducciones detalladas.</translation>
    </message>
    <message>
        <source>The owner&apos;s income less the deduction taken.</source>
        <translation>Los ingresos del propietario menos la deducción aplicada.</translation>
    </message>
    <message>
        <source>Federal income tax on the owner&apos;s taxable income; the renter&apos;s less the owner&apos;s is the year&apos;s tax saving.</source>
        <translation>Impuesto federal sobre la renta del ingreso imponible del propietario; el del inquilino menos el del propietario es el ahorro fiscal del año.</translation>
    </message>
    <message>
        <source>State and local income tax and property tax among the owner&apos;s itemized deductions, after the cap.</source>
        <translation>Impuesto estatal y local sobre la renta e impuesto sobre la propiedad entre las deducciones detalladas del propietario, después del tope.</translation>
    </message>
    <message>
        <source>The owner&apos;s mortgage interest that may be deducted, within the limit on the loan.</source>
        <translation>Los intereses hipotecarios del propietario que pueden deducirse, dentro del límite del préstamo.</translation>
    </message>
    <message>
        <source>Tax on the renter&apos;s investment gains if sold at the year&apos;s end, with the net investment income tax.</source>
        <translation>Impuesto sobre las ganancias de las inversiones del inquilino si se vendieran al final del año, con el impuesto sobre la renta neta de inversiones.</translation>
    </message>
    <message>
        <source>Tax on the owner&apos;s gains on the investments and the home if sold at the year&apos;s end, with the net investment income tax.</source>
        <translation>Impuesto sobre las ganancias del propietario en las inversiones y la vivienda si se vendieran al final del año, con el impuesto sobre la renta neta de inversiones.</translation>
    </message>
    <message>
        <source>Itemized</source>
        <translation>Detallada</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>One-off costs</source>
        <translation>Gastos puntuales</translation>
    </message>
    <message>
        <source>Rent collected</source>
        <translation>Alquiler cobrado</translation>
    </message>
    <message>
        <source>Rented out</source>
        <translation>Alquilada</translation>
    </message>
    <message>
        <source>The owner&apos;s one-off costs paid during the year, such as a new roof.</source>
        <translation>Los gastos puntuales del propietario pagados durante el año, como un tejado nuevo.</translation>
    </message>
    <message>
        <source>The rent the owner collected during the year, after vacancy: from part of the home, or from the whole home once rented out.</source>
        <translation>El alquiler que cobró el propietario durante el año, después de la desocupación: de parte de la vivienda, o de la vivienda entera una vez alquilada.</translation>
    </message>
    <message>
        <source>Whether the owner has moved out and rents the whole home out this year.</source>
        <translation>Si el propietario se ha mudado y alquila la vivienda entera este año.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthView</name>
    <message>
        <source>Each amount is that item&apos;s fair share of the gap between the two answers: what counting it changes, averaged over every order in which the items could be counted, so that the shares add up to the gap exactly.</source>
        <translation>Cada importe es la parte justa de esa partida en la diferencia entre las dos respuestas: lo que cambia al contarla, promediado sobre todos los órdenes en que podrían contarse las partidas, de modo que las partes suman exactamente la diferencia.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Total acumulado</translation>
    </message>
    <message>
        <source>What the step adds to the advantage of buying; a minus sign moves the answer towards renting</source>
        <translation>Lo que el paso suma a la ventaja de comprar; un signo menos mueve la respuesta hacia alquilar</translation>
    </message>
    <message>
        <source>The advantage of buying once this step is counted</source>
        <translation>La ventaja de comprar una vez contado este paso</translation>
    </message>
    <message>
        <source>From the classic answer to the fair one</source>
        <translation>De la respuesta clásica a la justa</translation>
    </message>
    <message>
        <source>Ye&amp;ar by year</source>
        <translation>A&amp;ño por año</translation>
    </message>
    <message>
        <source>From the classic answer to the &amp;fair one</source>
        <translation>De &amp;la respuesta clásica a la justa</translation>
    </message>
    <message>
        <source>Not up to date: these figures are from the last values that could be used.</source>
        <translation>Sin actualizar: estas cifras son de los últimos valores que se pudieron usar.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The %1 could not be saved as
%2

%3</source>
        <translation>No se ha podido guardar %1 como
%2

%3</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>Supuestos</translation>
    </message>
    <message>
        <source>Net worth of buying and of renting by year</source>
        <translation>Patrimonio neto de comprar y de alquilar por año</translation>
    </message>
    <message>
        <source>Net worth year by year</source>
        <translation>Patrimonio neto año por año</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Copi&amp;ar</translation>
    </message>
    <message>
        <source>Copy the selected years, or the whole table, as tab-separated text (Ctrl+C)</source>
        <translation>Copiar los años seleccionados, o toda la tabla, como texto separado por tabuladores (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV ...</source>
        <translation>&amp;Exportar CSV ...</translation>
    </message>
    <message>
        <source>Save the table as a CSV file for a spreadsheet</source>
        <translation>Guardar la tabla como archivo CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Export Monthl&amp;y Ledger ...</source>
        <translation>E&amp;xportar registro mensual ...</translation>
    </message>
    <message>
        <source>Save every month&apos;s cash flows and both portfolios as a CSV file</source>
        <translation>Guardar los flujos de dinero de cada mes y ambas carteras como archivo CSV</translation>
    </message>
    <message>
        <source>Export Monthly Ledger</source>
        <translation>Exportar registro mensual</translation>
    </message>
    <message>
        <source>How the net-worth comparison works and what each assumption means</source>
        <translation>Cómo funciona la comparación del patrimonio neto y qué significa cada supuesto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>These values give no net-worth figures: %1</source>
        <translation>Estos valores no dan cifras de patrimonio neto: %1</translation>
    </message>
    <message>
        <source>These values give no net-worth figures (%1).</source>
        <translation>Estos valores no dan cifras de patrimonio neto (%1).</translation>
    </message>
    <message>
        <source>The last comparison stopped early.</source>
        <translation>La última comparación se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>Correct the assumptions marked in red to update the figures.</source>
        <translation>Corrija los supuestos marcados en rojo para actualizar las cifras.</translation>
    </message>
    <message>
        <source>The figures shown are from the last comparison that worked.</source>
        <translation>Las cifras que se muestran son de la última comparación que funcionó.</translation>
    </message>
    <message>
        <source>There are no figures to show yet.</source>
        <translation>Aún no hay cifras que mostrar.</translation>
    </message>
    <message>
        <source>Export Net Worth Table</source>
        <translation>Exportar la tabla del patrimonio neto</translation>
    </message>
    <message>
        <source>Hearthwise net worth.csv</source>
        <translation>Patrimonio neto de Hearthwise.csv</translation>
    </message>
    <message>
        <source>Hearthwise monthly ledger.csv</source>
        <translation>Registro mensual de Hearthwise.csv</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>table</source>
        <translation>la tabla</translation>
    </message>
    <message>
        <source>ledger</source>
        <translation>el registro mensual</translation>
    </message>
    <message>
        <source>Taxes (&amp;Z)</source>
        <translation>Impuestos (&amp;Z)</translation>
    </message>
    <message>
        <source>In today&apos;s dollars: with Inflation at 0 %, the same as the amounts paid.</source>
        <translation>En dólares de hoy: con una inflación del 0 %, lo mismo que los importes pagados.</translation>
    </message>
    <message>
        <source>In today&apos;s dollars: each year&apos;s amounts divided by the rise of prices since the purchase, at %1 % a year (%2 % over %3 year), the classic comparison&apos;s total too, which the main window shows as paid; the Taxes page shows the returns as filed.</source>
        <translation>En dólares de hoy: los importes de cada año divididos por la subida de los precios desde la compra, al %1&#xa0;% anual (%2&#xa0;% en %3 año), también el total de la comparación clásica, que la ventana principal muestra tal como se paga; la página de impuestos muestra las declaraciones tal como se presentan.</translation>
    </message>
    <message>
        <source>In today&apos;s dollars: each year&apos;s amounts divided by the rise of prices since the purchase, at %1 % a year (%2 % over the %3 years), the classic comparison&apos;s total too, which the main window shows as paid; the Taxes page shows the returns as filed.</source>
        <translation>En dólares de hoy: los importes de cada año divididos por la subida de los precios desde la compra, al %1&#xa0;% anual (%2&#xa0;% en los %3 años), también el total de la comparación clásica, que la ventana principal muestra tal como se paga; la página de impuestos muestra las declaraciones tal como se presentan.</translation>
    </message>
</context>
<context>
    <name>hw::NetWorthWindow</name>
    <message>
        <source>&amp;Net Worth</source>
        <translation>Patrimonio &amp;neto</translation>
    </message>
    <message>
        <source>&amp;What Would Have to Be True</source>
        <translation>Qué tendría que ser &amp;cierto</translation>
    </message>
    <message>
        <source>&amp;Uncertainty</source>
        <translation>Incertid&amp;umbre</translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation>Patrimonio neto</translation>
    </message>
</context>
<context>
    <name>hw::NumericField</name>
    <message>
        <source>Value is not valid for this field type</source>
        <translation>El valor no es válido para este tipo de campo</translation>
    </message>
    <message>
        <source>Value is not within required range</source>
        <translation>El valor no está dentro del rango requerido</translation>
    </message>
</context>
<context>
    <name>hw::OneOffCostsEditor</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Adds to value</source>
        <translation>Suma al valor</translation>
    </message>
    <message>
        <source>One-off costs</source>
        <translation>Gastos puntuales</translation>
    </message>
    <message>
        <source>Dated one-off costs of owning, such as a new roof or a renovation: each is paid in the twelfth month of its year, and the share of it that raises the home&apos;s value is added to the value at the year&apos;s end</source>
        <translation>Gastos puntuales de la propiedad con fecha, como un tejado nuevo o una reforma: cada uno se paga en el duodécimo mes de su año, y la parte que aumenta el valor de la vivienda se suma al valor al final del año</translation>
    </message>
    <message>
        <source>Add cost</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Add a one-off cost (Insert in the list)</source>
        <translation>Añadir un gasto puntual (Insert en la lista)</translation>
    </message>
    <message>
        <source>Remove cost</source>
        <translation>Quitar gasto</translation>
    </message>
    <message>
        <source>Remove the chosen one-off cost (Delete in the list, Ctrl+Delete in its boxes)</source>
        <translation>Quitar el gasto puntual elegido (Supr en la lista, Ctrl+Supr en sus casillas)</translation>
    </message>
    <message>
        <source>Year of cost %1</source>
        <translation>Año del gasto %1</translation>
    </message>
    <message>
        <source>Amount of cost %1</source>
        <translation>Importe del gasto %1</translation>
    </message>
    <message>
        <source>Share of cost %1 added to the home&apos;s value</source>
        <translation>Parte del gasto %1 sumada al valor de la vivienda</translation>
    </message>
</context>
<context>
    <name>hw::PaperChoice</name>
    <message>
        <source>Letter (8.5 × 11 in)</source>
        <translation>Carta (8,5 × 11 pulg.)</translation>
    </message>
    <message>
        <source>A4 (210 × 297 mm)</source>
        <translation>A4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>Tamaño del &amp;papel:</translation>
    </message>
</context>
<context>
    <name>hw::PromotionPage</name>
    <message>
        <source>Click to go online and learn more about Plotmere</source>
        <translation>Haga clic para conectarse y saber más sobre Plotmere</translation>
    </message>
    <message>
        <source>Screenshot of Plotmere</source>
        <translation>Captura de pantalla de Plotmere</translation>
    </message>
    <message>
        <source>Try Plotmere and discover &quot;Property Math Made Easy&quot;</source>
        <translation>Pruebe Plotmere y descubra «Property Math Made Easy»</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font size=2&gt;&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt;&lt;/b&gt;&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=2&gt;&lt;b&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt;&lt;/b&gt;&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font size=2&gt;For just $29.95, the financial calculators of &lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; let you play with your own numbers whenever you consider buying or selling real estate.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;font size=2&gt;Plotmere, also $29.95, is a comprehensive real estate and mortgage calculator.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;font size=2&gt;&lt;i&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; makes the arithmetic of every property deal easy.&lt;/i&gt;&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=2&gt;Por solo $29,95, las calculadoras financieras de &lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; le permiten jugar con sus propias cifras siempre que piense en comprar o vender una propiedad.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;font size=2&gt;Plotmere, también por $29,95, es una calculadora inmobiliaria e hipotecaria completa.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;font size=2&gt;&lt;i&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; hace fácil la aritmética de cualquier operación inmobiliaria.&lt;/i&gt;&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font size=2&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; also comes with a metric conversion table, sample letters and notices, the &lt;i&gt;Home Inspection Checklist&lt;/i&gt;, the &lt;i&gt;Moving Day Planner&lt;/i&gt; and the &lt;i&gt;Offer Worksheet&lt;/i&gt;, an amortization conversion chart, and tips for home buyers and sellers.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=2&gt;&lt;a href=&quot;%1&quot;&gt;Plotmere&lt;/a&gt; incluye además una tabla de conversión métrica, modelos de cartas y avisos, la &lt;i&gt;Home Inspection Checklist&lt;/i&gt;, el &lt;i&gt;Moving Day Planner&lt;/i&gt; y la &lt;i&gt;Offer Worksheet&lt;/i&gt;, un cuadro de conversión de amortizaciones y consejos para quienes compran y venden vivienda.&lt;br&gt;&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>hw::Report</name>
    <message>
        <source>These values give no net-worth figures (%1).</source>
        <translation>Estos valores no dan cifras de patrimonio neto (%1).</translation>
    </message>
    <message>
        <source>These inputs take the figures beyond what can be worked out (%1).</source>
        <translation>Estos datos llevan las cifras más allá de lo que se puede calcular (%1).</translation>
    </message>
    <message>
        <source> What would have to be true:</source>
        <translation> Qué tendría que ser cierto:</translation>
    </message>
    <message>
        <source>Hearthwise report</source>
        <translation>Informe de Hearthwise</translation>
    </message>
    <message>
        <source>A schedule of %1 years is longer than the %2 years it can show.</source>
        <translation>Un calendario de %1 años es más largo que los %2 años que puede mostrar.</translation>
    </message>
    <message>
        <source>Amounts in today&apos;s dollars: each year&apos;s divided by the rise of prices since the purchase, at %1 % inflation a year.</source>
        <translation>Importes en dólares de hoy: los de cada año divididos por la subida de los precios desde la compra, con una inflación del %1&#xa0;% anual.</translation>
    </message>
</context>
<context>
    <name>hw::ReportPainter</name>
    <message>
        <source>Created %1, %2</source>
        <translation>Creado el %1, %2</translation>
    </message>
    <message>
        <source>Uncertainty year by year</source>
        <translation>Incertidumbre año por año</translation>
    </message>
    <message>
        <source>The last comparison stopped early; these figures are from the last comparison that worked.</source>
        <translation>La última comparación se detuvo antes de terminar; estas cifras son de la última comparación que funcionó.</translation>
    </message>
    <message>
        <source>After %1 year</source>
        <translation>Al cabo de %1 año</translation>
    </message>
    <message>
        <source>After %1 years</source>
        <translation>Al cabo de %1 años</translation>
    </message>
    <message>
        <source>Hearthwise: Renting vs. Buying</source>
        <translation>Hearthwise: alquilar frente a comprar</translation>
    </message>
    <message>
        <source>Year by year</source>
        <translation>Año por año</translation>
    </message>
    <message>
        <source>Net worth year by year</source>
        <translation>Patrimonio neto año por año</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Untitled scenario</source>
        <translation>Escenario sin título</translation>
    </message>
    <message>
        <source>Counted as a net worth: what each household would own if the home and the investments were sold at the end.</source>
        <translation>Contado como patrimonio neto: lo que poseería cada hogar si la vivienda y las inversiones se vendieran al final.</translation>
    </message>
    <message>
        <source>Net worth if buying</source>
        <translation>Patrimonio neto si compra</translation>
    </message>
    <message>
        <source>Net worth if renting</source>
        <translation>Patrimonio neto si alquila</translation>
    </message>
    <message>
        <source>Advantage of buying</source>
        <translation>Ventaja de comprar</translation>
    </message>
    <message>
        <source>Break-even rent</source>
        <translation>Alquiler de equilibrio</translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation>%1 al mes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>buying saves %1</source>
        <translation>comprar ahorra %1</translation>
    </message>
    <message>
        <source>renting saves %1</source>
        <translation>alquilar ahorra %1</translation>
    </message>
    <message>
        <source>a toss-up</source>
        <translation>un empate</translation>
    </message>
    <message>
        <source>Chance buying comes out ahead</source>
        <translation>Probabilidad de que comprar salga ganando</translation>
    </message>
    <message>
        <source>not worked out</source>
        <translation>no calculado</translation>
    </message>
    <message>
        <source>Simulated futures</source>
        <translation>Futuros simulados</translation>
    </message>
    <message>
        <source>Costs only (the classic view)</source>
        <translation>Solo costos (la visión clásica)</translation>
    </message>
    <message>
        <source>Other views</source>
        <translation>Otras visiones</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Total acumulado</translation>
    </message>
    <message>
        <source>Amount Borrowed</source>
        <translation>Cantidad prestada</translation>
    </message>
    <message>
        <source>Your Monthly Payment (P&amp;I)</source>
        <translation>Su pago mensual (C+I)</translation>
    </message>
    <message>
        <source>Total Expenditures if BUYING</source>
        <translation>Gastos totales si COMPRA</translation>
    </message>
    <message>
        <source>Remaining Mortgage Balance</source>
        <translation>Saldo pendiente de la hipoteca</translation>
    </message>
    <message>
        <source>Appreciated Home Value</source>
        <translation>Valor revalorizado de la vivienda</translation>
    </message>
    <message>
        <source>Total Equity</source>
        <translation>Capital propio total</translation>
    </message>
    <message>
        <source>Income Tax Savings</source>
        <translation>Ahorro en el impuesto sobre la renta</translation>
    </message>
    <message>
        <source>Average Effective Monthly Cost</source>
        <translation>Costo mensual efectivo promedio</translation>
    </message>
    <message>
        <source>Total Effective Cost if BUYING</source>
        <translation>Costo efectivo total si COMPRA</translation>
    </message>
    <message>
        <source>Average Monthly Rent Payment</source>
        <translation>Alquiler mensual promedio</translation>
    </message>
    <message>
        <source>Total Cost if RENTING</source>
        <translation>Costo total si ALQUILA</translation>
    </message>
    <message>
        <source>Your values</source>
        <translation>Sus valores</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Net worth: Renting vs. Buying</source>
        <translation>Patrimonio neto: alquilar frente a comprar</translation>
    </message>
    <message>
        <source>What each household would own if everything were sold</source>
        <translation>Lo que poseería cada hogar si se vendiera todo</translation>
    </message>
    <message>
        <source>Monthly payment (P&amp;I)</source>
        <translation>Pago mensual (C+I)</translation>
    </message>
    <message>
        <source>Break-even year</source>
        <translation>Año de equilibrio</translation>
    </message>
    <message>
        <source>Assumptions used</source>
        <translation>Supuestos utilizados</translation>
    </message>
    <message>
        <source>Assumptions used (continued)</source>
        <translation>Supuestos utilizados (continuación)</translation>
    </message>
    <message>
        <source>What the net-worth figures assume beyond the values of the classic page</source>
        <translation>Lo que suponen las cifras de patrimonio neto además de los valores de la página clásica</translation>
    </message>
    <message>
        <source>What Would Have to Be True</source>
        <translation>Qué tendría que ser cierto</translation>
    </message>
    <message>
        <source>Where the net-worth answer would turn, one input at a time</source>
        <translation>Dónde cambiaría la respuesta del patrimonio neto, un dato cada vez</translation>
    </message>
    <message>
        <source>What moves the advantage of buying most</source>
        <translation>Lo que más mueve la ventaja de comprar</translation>
    </message>
    <message>
        <source>Home appreciation and investment return together</source>
        <translation>Revalorización de la vivienda y rendimiento de la inversión a la vez</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Incertidumbre</translation>
    </message>
    <message>
        <source>How likely buying is to come out ahead when home prices and returns wander</source>
        <translation>Probabilidad de que comprar salga ganando si los precios y los rendimientos varían</translation>
    </message>
    <message>
        <source>Appreciation volatility</source>
        <translation>Volatilidad de la revalorización</translation>
    </message>
    <message>
        <source>%1 points a year</source>
        <translation>%1 puntos al año</translation>
    </message>
    <message>
        <source>Return volatility</source>
        <translation>Volatilidad del rendimiento</translation>
    </message>
    <message>
        <source>Correlation of appreciation and return</source>
        <translation>Correlación de revalorización y rendimiento</translation>
    </message>
    <message>
        <source>Paths (simulated futures)</source>
        <translation>Trayectorias (futuros simulados)</translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation>Semilla de los sorteos aleatorios</translation>
    </message>
    <message>
        <source>Chance buying is ahead</source>
        <translation>Probabilidad de que comprar vaya por delante</translation>
    </message>
    <message>
        <source>Advantage, 10th percentile</source>
        <translation>Ventaja, percentil 10</translation>
    </message>
    <message>
        <source>Advantage, median</source>
        <translation>Ventaja, mediana</translation>
    </message>
    <message>
        <source>Advantage, 90th percentile</source>
        <translation>Ventaja, percentil 90</translation>
    </message>
    <message>
        <source>Advantage at the fixed rates</source>
        <translation>Ventaja con las tasas fijas</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>The costs-only total is in today&apos;s dollars too, divided by the rise of prices over all the years, as the waterfall&apos;s first bar; the classic page shows it as paid.</source>
        <translation>El total de solo costos también está en dólares de hoy, dividido por la subida de los precios en todos los años, como la primera barra de la cascada; la página clásica lo muestra tal como se paga.</translation>
    </message>
</context>
<context>
    <name>hw::ReportSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>hw::RowChart</name>
    <message>
        <source>No figures yet</source>
        <translation>Aún no hay cifras</translation>
    </message>
</context>
<context>
    <name>hw::ScenarioAdvantageChart</name>
    <message>
        <source>Advantage of buying</source>
        <translation>Ventaja de comprar</translation>
    </message>
    <message>
        <source>%1 (no figures)</source>
        <translation>%1 (sin cifras)</translation>
    </message>
    <message>
        <source>No figures yet</source>
        <translation>Aún no hay cifras</translation>
    </message>
</context>
<context>
    <name>hw::ScenarioCommands</name>
    <message>
        <source>Save Scenario</source>
        <translation>Guardar escenario</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Guardar escenario como</translation>
    </message>
</context>
<context>
    <name>hw::ScenarioPropertiesDialog</name>
    <message>
        <source>Scenario Properties</source>
        <translation>Propiedades del escenario</translation>
    </message>
    <message>
        <source>The file&apos;s name when empty</source>
        <translation>Si está vacío, el nombre del archivo</translation>
    </message>
    <message>
        <source>Where the figures came from, what to check, what was agreed ...</source>
        <translation>De dónde salieron las cifras, qué comprobar, qué se acordó ...</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Aún no se ha guardado</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
</context>
<context>
    <name>hw::ScheduleModel</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Rent paid</source>
        <translation>Alquiler pagado</translation>
    </message>
    <message>
        <source>Mortgage payments</source>
        <translation>Pagos de la hipoteca</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Impuesto sobre la propiedad</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Tax savings</source>
        <translation>Ahorro de impuestos</translation>
    </message>
    <message>
        <source>Rent paid to date</source>
        <translation>Alquiler acumulado</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Home value</source>
        <translation>Valor de la vivienda</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Capital propio</translation>
    </message>
    <message>
        <source>Tax savings to date</source>
        <translation>Ahorro fiscal acumulado</translation>
    </message>
    <message>
        <source>Expenditures to date</source>
        <translation>Gastos acumulados</translation>
    </message>
    <message>
        <source>Cost of buying to date</source>
        <translation>Costo de comprar acumulado</translation>
    </message>
</context>
<context>
    <name>hw::SensitivitySentences</name>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Buying comes out ahead if the rent is more than %1 a month.</source>
        <translation>Comprar sale ganando si el alquiler es de más de %1 al mes.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the rent is less than %1 a month.</source>
        <translation>Comprar sale ganando si el alquiler es de menos de %1 al mes.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if homes lose less than %1 a year.</source>
        <translation>Comprar sale ganando si las viviendas pierden menos del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if homes lose more than %1 a year.</source>
        <translation>Comprar sale ganando si las viviendas pierden más del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if homes gain more than %1 a year.</source>
        <translation>Comprar sale ganando si las viviendas se revalorizan más del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if homes gain less than %1 a year.</source>
        <translation>Comprar sale ganando si las viviendas se revalorizan menos del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if investments lose less than %1 a year.</source>
        <translation>Comprar sale ganando si las inversiones pierden menos del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if investments lose more than %1 a year.</source>
        <translation>Comprar sale ganando si las inversiones pierden más del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if investments return more than %1 a year.</source>
        <translation>Comprar sale ganando si las inversiones rinden más del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if investments return less than %1 a year.</source>
        <translation>Comprar sale ganando si las inversiones rinden menos del %1 al año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the mortgage rate is more than %1.</source>
        <translation>Comprar sale ganando si la tasa de interés de la hipoteca es de más del %1.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the mortgage rate is less than %1.</source>
        <translation>Comprar sale ganando si la tasa de interés de la hipoteca es de menos del %1.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the home costs more than %1.</source>
        <translation>Comprar sale ganando si la vivienda cuesta más de %1.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the home costs less than %1.</source>
        <translation>Comprar sale ganando si la vivienda cuesta menos de %1.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the household earns more than %1 in year 1.</source>
        <translation>Comprar sale ganando si el hogar ingresa más de %1 el primer año.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if the household earns less than %1 in year 1.</source>
        <translation>Comprar sale ganando si el hogar ingresa menos de %1 el primer año.</translation>
    </message>
    <message>
        <source>No rent from %1 to %2 a month</source>
        <translation>Ningún alquiler de %1 a %2 al mes</translation>
    </message>
    <message>
        <source>No home appreciation from %1 to %2 a year</source>
        <translation>Ninguna revalorización de la vivienda del %1 al %2 al año</translation>
    </message>
    <message>
        <source>No investment return from %1 to %2 a year</source>
        <translation>Ningún rendimiento de la inversión del %1 al %2 al año</translation>
    </message>
    <message>
        <source>No mortgage rate from %1 to %2</source>
        <translation>Ninguna tasa de interés de la hipoteca del %1 al %2</translation>
    </message>
    <message>
        <source>No price from %1 to %2</source>
        <translation>Ningún precio de %1 a %2</translation>
    </message>
    <message>
        <source>No household income from %1 to %2</source>
        <translation>Ningún ingreso del hogar de %1 a %2</translation>
    </message>
    <message>
        <source>%1 flips the answer.</source>
        <translation>%1 cambia la respuesta.</translation>
    </message>
    <message>
        <source>%1 flips the answer: buying comes out ahead throughout.</source>
        <translation>%1 cambia la respuesta: comprar sale ganando en todo el intervalo.</translation>
    </message>
    <message>
        <source>%1 flips the answer: renting comes out ahead throughout.</source>
        <translation>%1 cambia la respuesta: alquilar sale ganando en todo el intervalo.</translation>
    </message>
    <message>
        <source>Buying comes out ahead if you stay at least %1.</source>
        <translation>Comprar sale ganando si se queda al menos %1.</translation>
    </message>
    <message>
        <source>Buying is still behind after %1, so no stay of up to %1 flips the answer.</source>
        <translation>Comprar sigue por detrás al cabo de %1, así que ninguna estancia de hasta %1 cambia la respuesta.</translation>
    </message>
    <message>
        <source>After %1, buying is ahead by %2.</source>
        <translation>Al cabo de %1, comprar va por delante en %2.</translation>
    </message>
    <message>
        <source>After %1, renting is ahead by %2.</source>
        <translation>Al cabo de %1, alquilar va por delante en %2.</translation>
    </message>
    <message>
        <source>After %1, renting and buying come out even.</source>
        <translation>Al cabo de %1, alquilar y comprar quedan igual.</translation>
    </message>
    <message>
        <source>Buying very likely comes out ahead</source>
        <translation>Es muy probable que comprar salga ganando</translation>
    </message>
    <message>
        <source>Buying more likely</source>
        <translation>Más probable comprar</translation>
    </message>
    <message>
        <source>Too close to call</source>
        <translation>Demasiado igualado para decidir</translation>
    </message>
    <message>
        <source>Renting more likely</source>
        <translation>Más probable alquilar</translation>
    </message>
    <message>
        <source>Renting very likely comes out ahead</source>
        <translation>Es muy probable que alquilar salga ganando</translation>
    </message>
    <message>
        <source>Buying comes out ahead after %1 in %2 of %3 simulated futures.</source>
        <translation>Comprar sale ganando al cabo de %1 en el %2 de %3 futuros simulados.</translation>
    </message>
    <message>
        <source>At the fixed rates buying is ahead by %1.</source>
        <translation>Con las tasas fijas, comprar va por delante en %1.</translation>
    </message>
    <message>
        <source>At the fixed rates renting is ahead by %1.</source>
        <translation>Con las tasas fijas, alquilar va por delante en %1.</translation>
    </message>
    <message>
        <source>At the fixed rates the two come out even.</source>
        <translation>Con las tasas fijas, ambos quedan igual.</translation>
    </message>
</context>
<context>
    <name>hw::SensitivityView</name>
    <message>
        <source>What moves the advantage of buying most</source>
        <translation>Lo que más mueve la ventaja de comprar</translation>
    </message>
    <message>
        <source>Home appreciation and investment return together</source>
        <translation>Revalorización de la vivienda y rendimiento de la inversión a la vez</translation>
    </message>
    <message>
        <source>What the flip points, the tornado and the map mean and how to read them</source>
        <translation>Qué significan los puntos de inflexión, el tornado y el mapa, y cómo leerlos</translation>
    </message>
    <message>
        <source>These inputs take the figures beyond what can be worked out (%1).</source>
        <translation>Estos datos llevan las cifras más allá de lo que se puede calcular (%1).</translation>
    </message>
    <message>
        <source>These figures are for earlier inputs. </source>
        <translation>Estas cifras son de datos anteriores. </translation>
    </message>
    <message>
        <source>No figures: </source>
        <translation>Sin cifras: </translation>
    </message>
    <message>
        <source>What would have to be true for buying to come out ahead will show here once there are figures.</source>
        <translation>Lo que tendría que ser cierto para que comprar salga ganando aparecerá aquí cuando haya cifras.</translation>
    </message>
    <message>
        <source> What would have to be true:</source>
        <translation> Qué tendría que ser cierto:</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>hw::TaxesView</name>
    <message>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>State and local taxes paid</source>
        <translation>Impuestos estatales y locales pagados</translation>
    </message>
    <message>
        <source>SALT cap</source>
        <translation>Tope de SALT</translation>
    </message>
    <message>
        <source>SALT deducted</source>
        <translation>SALT deducido</translation>
    </message>
    <message>
        <source>Mortgage interest paid</source>
        <translation>Intereses hipotecarios pagados</translation>
    </message>
    <message>
        <source>Mortgage interest deductible</source>
        <translation>Intereses hipotecarios deducibles</translation>
    </message>
    <message>
        <source>Mortgage insurance (PMI) paid</source>
        <translation>Seguro hipotecario (PMI) pagado</translation>
    </message>
    <message>
        <source>PMI deducted</source>
        <translation>PMI deducido</translation>
    </message>
    <message>
        <source>Other deductions</source>
        <translation>Otras deducciones</translation>
    </message>
    <message>
        <source>Itemized deductions</source>
        <translation>Deducciones detalladas</translation>
    </message>
    <message>
        <source>Standard deduction</source>
        <translation>Deducción estándar</translation>
    </message>
    <message>
        <source>Deduction taken</source>
        <translation>Deducción aplicada</translation>
    </message>
    <message>
        <source>Taxable income</source>
        <translation>Ingreso imponible</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Impuesto sobre la renta</translation>
    </message>
    <message>
        <source>Marginal rate</source>
        <translation>Tipo marginal</translation>
    </message>
    <message>
        <source>Tax saving of owning (renter&apos;s tax less owner&apos;s)</source>
        <translation>Ahorro fiscal de ser propietario (impuesto del inquilino menos el del propietario)</translation>
    </message>
    <message>
        <source>single</source>
        <translation>soltero</translation>
    </message>
    <message>
        <source>married filing jointly</source>
        <translation>casados, declaración conjunta</translation>
    </message>
    <message>
        <source>married filing separately</source>
        <translation>casados, declaración por separado</translation>
    </message>
    <message>
        <source>head of household</source>
        <translation>cabeza de familia</translation>
    </message>
    <message>
        <source>Tax year</source>
        <translation>Año fiscal</translation>
    </message>
    <message>
        <source>The year of the comparison whose returns are shown</source>
        <translation>El año de la comparación cuyas declaraciones se muestran</translation>
    </message>
    <message>
        <source>Tax year:</source>
        <translation>Año fiscal:</translation>
    </message>
    <message>
        <source>The renter&apos;s and the owner&apos;s returns</source>
        <translation>Las declaraciones del inquilino y del propietario</translation>
    </message>
    <message>
        <source>Renter</source>
        <translation>Inquilino</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>The Simple tax model is in use: one rate on the deductions above the standard deduction. The renter&apos;s and the owner&apos;s returns appear here with the Federal tax model.</source>
        <translation>Está en uso el modelo fiscal Simple: un solo tipo sobre las deducciones por encima de la deducción estándar. Las declaraciones del inquilino y del propietario aparecen aquí con el modelo fiscal Federal.</translation>
    </message>
    <message>
        <source>The returns appear here once there are net-worth figures.</source>
        <translation>Las declaraciones aparecen aquí cuando hay cifras de patrimonio neto.</translation>
    </message>
    <message>
        <source>%1 (year %2)</source>
        <translation>%1 (año %2)</translation>
    </message>
    <message>
        <source>Year %1 of %2, filed %3.</source>
        <translation>Año %1 de %2, declarado como %3.</translation>
    </message>
    <message>
        <source>Brackets and deductions of the %1 table.</source>
        <translation>Tramos y deducciones de la tabla de %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (itemized)</source>
        <translation>%1 (detallada)</translation>
    </message>
    <message>
        <source>%1 (standard)</source>
        <translation>%1 (estándar)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Brackets and deductions of the %1 table, raised by %2.</source>
        <translation>Tramos y deducciones de la tabla de %1, aumentados en %2.</translation>
    </message>
    <message>
        <source>The owner&apos;s taxable income includes %1 of rent collected, less its management fees; the state takes %2 of it too.</source>
        <translation>El ingreso imponible del propietario incluye %1 de alquiler cobrado, menos sus comisiones de administración; el estado también se queda con %2 de él.</translation>
    </message>
</context>
<context>
    <name>hw::TodaysMoneySwitch</name>
    <message>
        <source>Show in today&apos;s dollars</source>
        <translation>Mostrar en dólares de hoy</translation>
    </message>
    <message>
        <source>Show each year&apos;s money divided by the rise of prices since the purchase, at the Inflation assumption, so that amounts of different years can be compared</source>
        <translation>Mostrar el dinero de cada año dividido por la subida de los precios desde la compra, según el supuesto de inflación, para poder comparar importes de años distintos</translation>
    </message>
</context>
<context>
    <name>hw::TornadoChart</name>
    <message>
        <source>Tornado chart</source>
        <translation>Gráfico de tornado</translation>
    </message>
    <message>
        <source>No figures yet.</source>
        <translation>Aún no hay cifras.</translation>
    </message>
    <message>
        <source>%1 moves it between %2 and %3</source>
        <translation>%1 la mueve entre %2 y %3</translation>
    </message>
    <message>
        <source>The advantage of buying is %1 today. </source>
        <translation>La ventaja de comprar es hoy de %1. </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>Input lowered</source>
        <translation>Dato reducido</translation>
    </message>
    <message>
        <source>Input raised</source>
        <translation>Dato aumentado</translation>
    </message>
    <message>
        <source>How far the advantage of buying moves when one input at a time is moved down and up, the others kept; the widest bar is the input that matters most</source>
        <translation>Cuánto se mueve la ventaja de comprar cuando se baja y se sube un dato cada vez, manteniendo los demás; la barra más ancha es el dato que más importa</translation>
    </message>
    <message>
        <source>%1: at %2, %3; at %4, %5</source>
        <translation>%1: con %2, %3; con %4, %5</translation>
    </message>
</context>
<context>
    <name>hw::UncertaintyView</name>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Valores pre&amp;determinados</translation>
    </message>
    <message>
        <source>Put the usual values back into every setting of the simulation</source>
        <translation>Volver a poner los valores habituales en cada ajuste de la simulación</translation>
    </message>
    <message>
        <source>How the futures are simulated, what the settings mean and how to read the chart</source>
        <translation>Cómo se simulan los futuros, qué significan los ajustes y cómo leer el gráfico</translation>
    </message>
    <message>
        <source>Progress of the simulation</source>
        <translation>Avance de la simulación</translation>
    </message>
    <message>
        <source> must be a number.</source>
        <translation> debe ser un número.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 9007199254740991.</source>
        <translation>%1 debe ser un número entero de 0 a 9007199254740991.</translation>
    </message>
    <message>
        <source>Working out the chances for the new inputs; the figures shown are for the earlier ones.</source>
        <translation>Calculando las probabilidades para los datos nuevos; las cifras que se muestran son de los anteriores.</translation>
    </message>
    <message>
        <source>Working out the chances...</source>
        <translation>Calculando las probabilidades...</translation>
    </message>
    <message>
        <source>These figures are for earlier inputs. </source>
        <translation>Estas cifras son de datos anteriores. </translation>
    </message>
    <message>
        <source>No figures: </source>
        <translation>Sin cifras: </translation>
    </message>
    <message>
        <source>These figures are for the earlier settings; put the settings marked in red right to see new ones.</source>
        <translation>Estas cifras son de los ajustes anteriores; corrija los ajustes marcados en rojo para ver otras nuevas.</translation>
    </message>
    <message>
        <source>Put the settings marked in red right to see the chances.</source>
        <translation>Corrija los ajustes marcados en rojo para ver las probabilidades.</translation>
    </message>
    <message>
        <source>How likely is buying to come out ahead?</source>
        <translation>¿Qué probabilidad hay de que comprar salga ganando?</translation>
    </message>
    <message>
        <source>The chances show here once there are figures.</source>
        <translation>Las probabilidades aparecerán aquí cuando haya cifras.</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>hw::YearByYearWindow</name>
    <message>
        <source>Costs only: what renting and buying cost by the end of each year (payments, property tax, insurance and the down payment, less the equity and the tax saving). It leaves out what money would have earned and the costs of buying, selling and upkeep; File &gt; Net Worth counts them and shows what each household would own.</source>
        <translation>Solo costos: lo que cuestan alquilar y comprar al final de cada año (pagos, impuesto sobre la propiedad, seguro y pago inicial, menos el capital propio y el ahorro de impuestos). Deja fuera lo que habría rendido el dinero y los costos de comprar, vender y mantener la vivienda; Archivo &gt; Patrimonio neto los cuenta y muestra lo que poseería cada hogar.</translation>
    </message>
    <message>
        <source>Year by Year - Hearthwise</source>
        <translation>Año por año - Hearthwise</translation>
    </message>
    <message>
        <source>Costs of renting and buying by year</source>
        <translation>Costos de alquilar y de comprar por año</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Year-by-year schedule</source>
        <translation>Tabla año por año</translation>
    </message>
    <message>
        <source>Copy the table as tab-separated text (Ctrl+C)</source>
        <translation>Copiar la tabla como texto separado por tabuladores (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source> The figures shown are from the last comparison that worked.</source>
        <translation> Las cifras que se muestran son de la última comparación que funcionó.</translation>
    </message>
    <message>
        <source>These values give no year-by-year figures (%1).</source>
        <translation>Estos valores no dan cifras año por año (%1).</translation>
    </message>
    <message>
        <source>The last comparison stopped early; these figures are from the last comparison that worked.</source>
        <translation>La última comparación se detuvo antes de terminar; estas cifras son de la última comparación que funcionó.</translation>
    </message>
    <message>
        <source>The last comparison stopped early; there are no figures to show yet.</source>
        <translation>La última comparación se detuvo antes de terminar; aún no hay cifras que mostrar.</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
</context>
</TS>
